// What labels and rich texts share: runs of TrueType text in a box, anchored at its middle.
#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/text/TextLayout.h"

namespace engine {

class GlyphAtlas;
class Texture;

class TextBlock : public Node {
 public:
  ~TextBlock() override;

  // The text of all the runs.
  std::string getString() const;

  // Sets the box. A side of 0 is as long as the text, as both are at first.
  void setContentSize(Size box) override;
  void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Center);
  void setOverflow(Overflow overflow);
  void setLineHeight(float height);
  const TextFormat& getFormat() const { return m_format; }
  // The runs of text and the gaps that nodes take, in order.
  const std::vector<TextRun>& getRuns() const { return m_runs; }

  // The room that the text itself takes, whatever its box.
  Size getTextSize() const { return m_layout.textSize; }
  int getLineCount() const { return m_layout.lineCount; }
  // Just past the last character, on its baseline; for a caret.
  Vec2 getTextEnd() const;

 protected:
  TextBlock();

  // To be called after every change of m_runs.
  virtual void layOut();
  const TextLayout& getLayout() const { return m_layout; }

  void draw(Renderer& renderer, const DrawState& state) override;

  std::vector<TextRun> m_runs;

 private:
  enum class Pass { Outline, Fill };

  void buildQuads(float pixelsPerUnit);
  void addQuad(const TextLayout::Item& item, Pass pass);

  TextFormat m_format;
  TextLayout m_layout;

  // The quads are made when first drawn, for one texture of the atlas and one resolution.
  RefPtr<GlyphAtlas> m_atlas;
  WeakPtr<Texture> m_quadTexture;
  float m_pixelsPerUnit = 0;
  std::vector<Quad> m_quads;
};

}  // namespace engine
