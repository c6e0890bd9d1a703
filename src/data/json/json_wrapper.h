/// Builds a tree of JSON values from tokens: of `JsonData`, or of any class that offers as much.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "data/json/json_data.h"
#include "platform/json/json_tokenizer.h"

namespace dl {

template <class T>
concept IJsonWrapper = requires(T value, std::string text) {
  value.SetJsonType(JsonType::Object);
  value.SetString(text);
  value.SetInt(0);
  value.SetLong(std::int64_t{});
  value.SetDouble(0.0);
  value.SetBoolean(false);
  value.Set(text, std::move(value));
  value.Add(std::move(value));
};

/// Reads the value that begins with the token `first`. A null stays as `factory` made it.
template <class Factory, IJsonWrapper Wrapper = std::invoke_result_t<Factory>>
Wrapper ReadWrapper(const Factory& factory, JsonTokenizer& tokens, JsonToken first) {
  Wrapper value = factory();
  switch (first) {
    case JsonToken::ObjectStart:
      value.SetJsonType(JsonType::Object);
      while (tokens.Next() == JsonToken::PropertyName) {
        std::string name(tokens.Text());
        value.Set(std::move(name), ReadWrapper(factory, tokens, tokens.Next()));
      }
      break;
    case JsonToken::ArrayStart:
      value.SetJsonType(JsonType::Array);
      for (JsonToken token = tokens.Next(); token != JsonToken::ArrayEnd; token = tokens.Next()) {
        value.Add(ReadWrapper(factory, tokens, token));
      }
      break;
    case JsonToken::String:
      value.SetString(std::string(tokens.Text()));
      break;
    case JsonToken::Int:
      value.SetInt(static_cast<int>(tokens.Integer()));
      break;
    case JsonToken::Long:
      value.SetLong(tokens.Integer());
      break;
    case JsonToken::Double:
      value.SetDouble(tokens.Double());
      break;
    case JsonToken::Boolean:
      value.SetBoolean(tokens.Boolean());
      break;
    default:
      break;
  }
  return value;
}

}  // namespace dl
