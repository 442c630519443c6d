#pragma once

#include <string>
#include <string_view>

namespace limberly {

// Escapes text for an XML-like markup body: & first, so the entities made by the later steps
// are not escaped again; the apostrophe is left as it is.
std::string escape_xml(std::string_view text);

}  // namespace limberly
