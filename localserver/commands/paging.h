/// One page of a long list, as the fields "page" (from 1) and "size" ask for it.
#pragma once

#include "localserver/command.h"

namespace dl::server {

struct Paging {
  static constexpr int kMaxSize = 100;

  explicit Paging(const Call& call) : page(call.Number("page")), size(call.Number("size")) {
    Require(page >= 1 && size >= 1 && size <= kMaxSize, error::kBadRequest);
  }

  std::int64_t Offset() const { return std::int64_t{page - 1} * size; }

  /// `records` counts the rows of the whole list.
  JsonData Payload(const JsonData& rows, int records) const {
    return JsonData::Object({{"page", page},
                             {"size", size},
                             {"total", (records + size - 1) / size},
                             {"records", records},
                             {"rows", rows}});
  }

  int page;
  int size;
};

}  // namespace dl::server
