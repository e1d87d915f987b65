// A text, usually a number, set from a strip of equally wide pictures. Anchored at its middle.
#pragma once

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace engine {

class GlyphLabel : public Node {
 public:
  // The strip's cells show the characters from `first` on; any other character is left blank.
  // Without a cell size the strip holds ten of them.
  GlyphLabel(std::string text, const std::string& strip, Size cell = {}, char first = '0');

  const std::string& getString() const { return m_text; }
  void setString(std::string text);

 protected:
  void draw(Renderer& renderer, const DrawState& state) override;

 private:
  RefPtr<SpriteFrame> m_strip;
  Size m_cell;
  char m_first;
  std::string m_text;
};

}  // namespace engine
