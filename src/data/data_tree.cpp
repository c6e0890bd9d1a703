/*
 * Changes one member of a live record at a dotted path and returns a log of the change. Update
 * gives each segment but the last to StepInto, which goes one level deeper, and the last to
 * Modify, which converts, combines, logs and stores. For "ws.0" that is StepInto("ws") and then
 * Modify("0"). Whatever was made on the way stays in the record, even if a later segment throws or
 * names no field.
 */
#include "data/data_tree.h"

#include <fmt/core.h>

#include "data/json/json_mapper.h"
#include "data/json/json_util.h"
#include "engine/exception.h"
#include "engine/log.h"
#include "foundation/argument_exceptions.h"
#include "foundation/parse.h"

namespace dl {
namespace {

std::string NameOf(DataTreeOperator op) {
  switch (op) {
    case DataTreeOperator::Add:
      return "Add";
    case DataTreeOperator::Sub:
      return "Sub";
    case DataTreeOperator::Set:
      return "Set";
  }
  // A value outside the enum is named by its number, because Update logs the operator before
  // Combine can refuse it.
  return std::to_string(static_cast<int>(op));
}

/// The number that a change's delta is taken from.
double MagnitudeOf(ValueRef value) {
  if (value && value.type->kind == TypeKind::Int) return value.As<int>();
  if (value && value.type->kind == TypeKind::Float) return value.As<float>();
  if (value && value.type->kind == TypeKind::Double) return value.As<double>();
  return 0;
}

// Writing the value out and reading it back detaches the copy from the live record, which Modify
// overwrites afterwards.
JsonData SnapshotOf(ValueRef value) {
  return value ? JsonMapper::ToObject(JsonMapper::Write(value)) : JsonData();
}

/// Turns `operand` into the new value. An absent old value counts as zero.
void Combine(DataTreeOperator op, ValueRef old, ValueRef operand) {
  if (op == DataTreeOperator::Set) return;
  if (op != DataTreeOperator::Add && op != DataTreeOperator::Sub) {
    throw Exception(fmt::format("Not support DataTreeOperator '{}'", NameOf(op)));
  }
  // The old value and the operand both have the member's type, so this one check covers both.
  if (operand.type->kind != TypeKind::Int) {
    throw Exception(fmt::format("DataTreeOperator '{}' not support type: {}", NameOf(op),
                                operand.type->name()));
  }
  // Computed in 64 bits and cut down, so that an overflow wraps.
  const std::int64_t base = old ? old.As<int>() : 0;
  int& value = operand.As<int>();
  // With an old value of 2147483647 and an Add of 1, the 64-bit sum 2147483648 is stored as
  // -2147483648.
  value = static_cast<int>(op == DataTreeOperator::Add ? base + value : base - value);
}

bool HasIndex(ValueRef list, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < list.type->list.size(list.address);
}

ValueRef EmplaceIfNone(ValueRef value) {
  if (value.type->kind == TypeKind::Nullable && !ContentOf(value)) Emplace(value);
  return value;
}

/// The position reached on the way along a path.
class PathWalk {
 public:
  explicit PathWalk(ValueRef root) : node_(root) {}

  void StepInto(const std::string& segment) {
    Unwrap("get child");
    node_ = Child(segment);
    // Extended only after the step has worked, so that an error names the container: "9" in a list
    // `ws` of 3 fails with "path: ws is list, now count is 3, but got index: 9".
    walked_ += walked_.empty() ? segment : "." + segment;
  }

  std::optional<DataTreeChangeLog> Modify(const std::string& segment, DataTreeOperator op,
                                          const JsonData& value) {
    Unwrap("set value");
    const ValueRef member = Member(segment);
    if (!member.type) return std::nullopt;

    // Conversion and arithmetic work on a separate value, so a throw in either leaves the member
    // as it was.
    const OwnedValue result(*member.type);
    JsonUtil::JsonDataToObject(result.Get(), value);
    Combine(op, member, result.Get());
    // Must be filled before MoveTo, which overwrites the member that the old value is read from.
    // Adding 5 to 3 logs 3, 8 and a delta of 5.
    DataTreeChangeLog changeLog = {.path = walked_ + "." + segment,
                                   .type = member.type,
                                   .before = SnapshotOf(member),
                                   .after = SnapshotOf(result.Get()),
                                   .delta = MagnitudeOf(result.Get()) - MagnitudeOf(member)};
    // A new dictionary entry is added only here, when nothing above has thrown.
    result.MoveTo(member ? member : AddEntry(node_, segment));
    return changeLog;
  }

 private:
  void Unwrap(std::string_view purpose) {
    if (node_.type->kind != TypeKind::Nullable) return;
    node_ = ContentOf(node_);
    if (!node_) Fail(fmt::format(" type is null, which is unsupport  {}", purpose));
  }

  // Null fields and new entries are filled in, so that the next Unwrap finds content. A null list
  // element, or a null entry that was already there, is returned as it is, and Unwrap then throws.
  ValueRef Child(const std::string& segment) const {
    if (node_.type->kind == TypeKind::Dictionary) {
      const ValueRef entry = Entry(segment);
      return entry ? entry : EmplaceIfNone(AddEntry(node_, segment));
    }
    if (node_.type->kind == TypeKind::List) {
      const std::optional<int> index = TryParseInt(segment);
      if (!index) Fail(" is list, but got index: " + segment);
      if (!HasIndex(node_, *index)) {
        Fail(fmt::format(" is list, now count is {}, but got index: {}",
                         node_.type->list.size(node_.address), *index));
      }
      return ElementOf(node_, *index);
    }
    const FieldInfo* field = node_.type->FindField(segment);
    if (!field) {
      Fail(fmt::format(
          " is a regular object of type {}, which not defines a public instance field {}",
          node_.type->name(), segment));
    }
    return EmplaceIfNone(FieldOf(node_, *field));
  }

  /// Without an address for an entry that is yet to be added; without a type for an unknown field.
  ValueRef Member(const std::string& segment) const {
    if (node_.type->kind == TypeKind::Dictionary) return Entry(segment);
    if (node_.type->kind == TypeKind::List) {
      const std::optional<int> index = TryParseInt(segment);
      if (!index) throw Exception(walked_ + " is list, but got index: " + segment);
      if (!HasIndex(node_, *index)) {
        throw ArgumentOutOfRangeException(
            fmt::format("Index {} is out of range of {}", *index, walked_));
      }
      return ElementOf(node_, *index);
    }
    const FieldInfo* field = node_.type->FindField(segment);
    return field ? FieldOf(node_, *field) : ValueRef();
  }

  ValueRef Entry(const std::string& key) const {
    const DictionaryAccess& access = node_.type->dictionary;
    // The lookup takes the bare address of a string, so a dictionary with another key type must be
    // refused first.
    if (access.key().kind != TypeKind::Text) {
      Fail("." + key + " is a dic, but key type is not string");
    }
    return {&node_.type->element(), access.find(node_.address, &key)};
  }

  [[noreturn]] void Fail(const std::string& reason) const {
    throw Exception("path: " + walked_ + reason);
  }

  ValueRef node_;
  std::string walked_;
};

}  // namespace

std::string DataTreeChangeLog::ToString() const {
  return fmt::format("[XChangeLog] path: {}, type: {},  {} -> {}, delta: {}", path,
                     type ? type->name() : "null", ToStirng(before), ToStirng(after), delta);
}

std::string DataTreeChangeLog::ToStirng(const JsonData& value) {
  return value.IsNone() ? "null" : value.ToString();
}

std::optional<DataTreeChangeLog> DataTree::Update(ValueRef root, std::string_view path,
                                                  DataTreeOperator op, const JsonData& value) {
  Log::Info(fmt::format("[DataTree] {} {} {}", path, NameOf(op), value.ToJson()));
  PathWalk walk(root);
  // A path without a dot skips the loop and changes a member of the root itself.
  for (std::size_t dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
    walk.StepInto(std::string(path.substr(0, dot)));
    path.remove_prefix(dot + 1);
  }
  return walk.Modify(std::string(path), op, value);
}

}  // namespace dl
