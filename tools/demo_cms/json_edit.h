#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <rapidjson/document.h>

// The CMS passes on what it does not know, graphs above all, so it works on plain JSON trees and
// not on the app's records.
namespace quor::demo_cms {

using Json = rapidjson::GenericValue<rapidjson::UTF8<>, rapidjson::CrtAllocator>;

// Throws Error for a text that is not JSON.
Json Parse(std::string_view text);
std::string Print(const Json& value);
std::string Quoted(std::string_view text);
// The array of those JSON texts.
std::string ArrayOf(const std::vector<std::string>& elements);

// A missing member gives the fallback, null or no elements. All throw Error for a wrong kind.
std::string TextOf(const Json& object, const char* key, const std::string& fallback = {});
double NumberOf(const Json& object, const char* key, double fallback = 0);
std::vector<Json*> ElementsOf(Json& array);
std::vector<Json*> ElementsOf(Json& object, const char* key);
// Removes the member and gives its value.
Json Take(Json& object, const char* key);

void Set(Json& object, const char* key, Json value);
void SetText(Json& object, const char* key, std::string_view text);
// Sets the member when it is missing; gives the text that it then has.
std::string Default(Json& object, const char* key, const std::string& text);

}  // namespace quor::demo_cms
