// Every text on every screen of the tour stays in its place, also where the server's names, titles
// and lines are far longer than the screens were made for.
#include <google/protobuf/descriptor.h>

#include <set>
#include <sstream>

#include "drive/Nodes.h"
#include "drive/Script.h"
#include "engine/scene/Director.h"
#include "engine/ui/text/TextBlock.h"
#include "protocol/MsgPackage.pb.h"
#include "tests/scenario/ScenarioTest.h"
#include "tests/support/Tour.h"

namespace {

using engine::Node;
using engine::Rect;
using google::protobuf::FieldDescriptor;
using google::protobuf::Message;

constexpr size_t kLongText = 200;
// Rounding of transforms; less than a pixel of the smallest window.
constexpr float kSlack = 2;

// The text, then words that go on to that length.
std::string stretched(const std::string& text) {
  if (text.size() >= kLongText) return text;
  std::string longer = text + " of the Far Western Marches";
  while (longer.size() < kLongText) longer += " and Beyond";
  return longer;
}

// Lengthens what players write, in every reply and push: names, titles and bodies. The server
// sends no guild names, but a guild may have a long one.
class Lengthener : public server::Gateway::Interceptor {
 public:
  Passage pass(server::ConnectionId, const server::Packet& packet, std::string frame) override {
    if (!packet.type) return {{std::move(frame)}};
    MsgPackage envelope;
    envelope.ParseFromString(frame);
    const std::unique_ptr<Message> body(
        google::protobuf::MessageFactory::generated_factory()->GetPrototype(packet.type)->New());
    body->ParseFromString(envelope.msg_body());
    lengthen(*body);
    envelope.set_msg_body(body->SerializeAsString());
    envelope.set_msg_body_len(envelope.msg_body().size());
    return {{envelope.SerializeAsString()}};
  }

 private:
  static void lengthen(Message& message) {
    static const std::set<std::string> kWritten{"role_name",     "name",         "friend_name",
                                                "opposite_name", "email_sender", "email_title",
                                                "email_content", "mail_title",   "mail_content"};
    const auto& reflection = *message.GetReflection();
    const auto* type = message.GetDescriptor();
    for (int index = 0; index < type->field_count(); ++index) {
      const FieldDescriptor& field = *type->field(index);
      if (field.is_repeated() && field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        for (int entry = 0; entry < reflection.FieldSize(message, &field); ++entry) {
          lengthen(*reflection.MutableRepeatedMessage(&message, &field, entry));
        }
      } else if (field.is_repeated() || !reflection.HasField(message, &field)) {
        if (field.name() == "friend_consortia_name") {
          reflection.SetString(&message, &field, stretched("The Lantern Guild"));
        }
      } else if (field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE) {
        lengthen(*reflection.MutableMessage(&message, &field));
      } else if (kWritten.contains(field.name()) || field.name() == "friend_consortia_name") {
        const std::string text = reflection.GetString(message, &field);
        reflection.SetString(&message, &field, stretched(text.empty() ? "Lantern" : text));
      }
    }
  }
};

// Where the text itself lies in its node, whatever the node's box.
Rect textRect(const engine::TextBlock& text) {
  const engine::Size box = text.getContentSize();
  const engine::Size size = text.getTextSize();
  const auto& format = text.getFormat();
  const float left = (box.width - size.width) * static_cast<float>(format.horizontal) / 2;
  const float bottom = (box.height - size.height) * (1 - static_cast<float>(format.vertical) / 2);
  return {{left, bottom}, size};
}

Rect inSpaceOf(const Node& space, const Node& node, const Rect& rect) {
  return space.getWorldTransform().inverse().apply(node.getWorldTransform().apply(rect));
}

// A list, a scroll view or a field shows only what lies inside it.
bool clips(const Node& node) { return !node.showsChildrenAt({-1e6F, -1e6F}); }

bool isClipped(const Node& node) {
  for (const Node* parent = node.getParent(); parent; parent = parent->getParent()) {
    if (clips(*parent)) return true;
  }
  return false;
}

bool within(float low, float high, float start, float end) {
  return start >= low - kSlack && end <= high + kSlack;
}

// What of the text lies out of its place; empty when nothing does. A text with a box of its own
// has its place there; one that is as long as it is, in its parent's box. A single line may be
// higher than its box, as most of a line's height is empty.
std::string overreach(const engine::TextBlock& text) {
  const Rect own = textRect(text);
  const engine::Size box = text.getFormat().box;
  if (box.width > 0 && own.size.width > box.width + kSlack) return "its box's width";
  if (box.height > 0 && text.getLineCount() > 1 && own.size.height > box.height + kSlack) {
    return "its box's height";
  }

  // What scrolls by inside a clipping parent, as a long line in a field does, is meant to.
  const Node* parent = text.getParent();
  const bool byParent =
      box.width <= 0 && parent && parent->getContentSize().width > 0 && !clips(*parent);
  if (byParent) {
    const Rect there = inSpaceOf(*parent, text, own);
    if (!within(0, parent->getContentSize().width, there.minX(), there.maxX())) {
      return "its parent's width";
    }
  }

  const Rect world = text.getWorldTransform().apply(own);
  const engine::Size window = engine::visibleSize();
  const bool outOfSight = world.maxX() < 0 || world.minX() > window.width || world.maxY() < 0 ||
                          world.minY() > window.height;
  if (outOfSight || isClipped(text)) return {};
  if (!within(0, window.width, world.minX(), world.maxX()) ||
      !within(0, window.height, world.minY(), world.maxY())) {
    return "the window";
  }
  return {};
}

class TextsFitTest : public ScenarioTest {
 protected:
  TextsFitTest() { options().veteran = true; }

  void TearDown() override {
    server().gateway().intercept(nullptr);
    ScenarioTest::TearDown();
  }

  void offerLongServerNames() {
    std::string list = "<servers>";
    for (const auto& [id, name, state] :
         {std::tuple{3, "Sunken Keep", 4}, {2, "Ember Coast", 2}, {1, "Green Hollow", 1}}) {
      list += fmt::format(R"(<server id="{}" name="{}" state="{}"><gateway id="1" address="{}" )"
                          R"(extra="0"/></server>)",
                          id, stretched(name), state, server().gatewayUrl());
    }
    server().overrideHttp("/servers/", {list + "</servers>", "application/xml"});
  }

  // Everyone's name, the player's too, and a mail of a long title and body.
  void lengthenWhatPlayersWrite() {
    server().edit([](server::World& world) {
      for (const server::Role* each : world.allRoles()) {
        server::Role& role = *world.findRole(each->id());
        role.player().set_role_name(stretched(role.player().role_name()));
        if (!role.state.resident()) {
          world.sendMail(role, stretched("A word from the council"),
                         stretched("Long have we waited for a hero") + std::string(600, 'W'), {});
        }
      }
    });
  }

  // Every text shown, at the moment the tour would take its picture.
  void expectTextsInPlace(const std::string& picture) {
    for (const Node* node : drive::shownNodes()) {
      const auto* text = dynamic_cast<const engine::TextBlock*>(node);
      if (!text || text->getString().empty()) continue;
      if (const std::string past = overreach(*text); !past.empty()) {
        ADD_FAILURE() << picture << ": " << drive::pathOf(*text) << " reaches past " << past << ": "
                      << text->getString().substr(0, 60);
      }
    }
  }

  Lengthener m_lengthener;
};

TEST_F(TextsFitTest, NoTextOfTheTourReachesPastItsPlace) {
  offerLongServerNames();
  lengthenWhatPlayersWrite();
  server().gateway().intercept(&m_lengthener);
  bool lengthened = false;
  for (const std::string& line : tests::tourOfEveryScreen(true)) {
    if (line.starts_with('#') || line.starts_with("stats")) continue;
    if (line.starts_with("shot")) {
      expectTextsInPlace(line.substr(line.find(' ') + 1));
      continue;
    }
    // The role that the tour makes gets its long name once it is there.
    if (line.starts_with("away") && !lengthened) {
      lengthenWhatPlayersWrite();
      lengthened = true;
    }
    std::istringstream script(line);
    std::ostringstream out;
    drive::runScript(*this, script, out);
    if (line.starts_with("away")) server().gateway().intercept(&m_lengthener);
  }
}

}  // namespace
