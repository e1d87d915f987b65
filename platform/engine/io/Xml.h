// Loads XML resources and walks their elements.
#pragma once

#include <tinyxml2.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

using XmlDocument = std::unique_ptr<tinyxml2::XMLDocument>;
using XmlElement = tinyxml2::XMLElement;

// Null when the text is malformed or has no root element.
XmlDocument parseXml(std::string_view text);

// As parseXml, for a file in the search paths. A failure is reported as a missing `kind`.
XmlDocument loadXml(std::string_view kind, const std::string& name);

// The child elements in their order: all of them, or those of one name.
std::vector<const XmlElement*> childElements(const XmlElement& parent, const char* name = nullptr);

std::string textAttribute(const XmlElement& element, const char* name,
                          std::string_view fallback = {});

}  // namespace engine
