/*
 * Wraps tinyxml2 so that callers get either a parsed document with a root element or null, and
 * plain lists and strings instead of pointers to walk.
 */
#include "engine/io/Xml.h"

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

XmlDocument parseXml(std::string_view text) {
  auto document = std::make_unique<tinyxml2::XMLDocument>();
  document->Parse(text.data(), text.size());
  if (document->Error() || !document->RootElement()) return nullptr;
  return document;
}

XmlDocument loadXml(std::string_view kind, const std::string& name) {
  // An unreadable file turns into empty text, which does not parse, so it is reported in the same
  // way as a malformed one.
  XmlDocument document = parseXml(FileUtils::getInstance()->readFile(name).value_or(""));
  if (!document) logMissing(kind, name);
  return document;
}

std::vector<const XmlElement*> childElements(const XmlElement& parent, const char* name) {
  std::vector<const XmlElement*> children;
  // A null name matches each element. The elements collected still belong to the document and must
  // not be used after it.
  for (auto* child = parent.FirstChildElement(name); child;
       child = child->NextSiblingElement(name)) {
    children.push_back(child);
  }
  return children;
}

std::string textAttribute(const XmlElement& element, const char* name, std::string_view fallback) {
  const char* value = element.Attribute(name);
  return std::string(value ? value : fallback);
}

}  // namespace engine
