#include "tests/support/Liar.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <cmath>
#include <limits>

#include "protocol/MsgPackage.pb.h"

namespace tests {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

constexpr int kLongList = 20'000;
constexpr int kDeepest = 4;
// A code that no reply has.
constexpr uint32_t kUnknownCode = 9999;
constexpr size_t kGarbledBytes = 8;
constexpr size_t kRandomFrame = 64;
constexpr size_t kRecentLies = 6;

template <class T>
using Limits = std::numeric_limits<T>;

// An id that no table and no role has.
constexpr int kUnknownId = 987'654'321;

const std::vector<int32_t> kInt32s{
    0, -1, Limits<int32_t>::min(), Limits<int32_t>::max(), kUnknownId, -kUnknownId};
const std::vector<int64_t> kInt64s{0, -1, Limits<int64_t>::min(), Limits<int64_t>::max(),
                                   kUnknownId};
const std::vector<uint32_t> kUint32s{0, Limits<uint32_t>::max(), 0x8000'0000u, kUnknownId};
const std::vector<uint64_t> kUint64s{0, Limits<uint64_t>::max(), 0x8000'0000u, kUnknownId};
const std::vector<double> kDoubles{
    0, -1, std::nan(""), Limits<double>::infinity(), -1e30, 1e30, -Limits<double>::infinity()};
const std::vector<std::string> kStrings{"", std::string(kLongList, 'W'), "\xff\xfe\xc0",
                                        "%s%n{}{0}"};

}  // namespace

const char* Liar::nameOf(Lie lie) {
  switch (lie) {
    case Lie::Drop: return "dropped";
    case Lie::Repeat: return "repeated";
    case Lie::Reorder: return "held back";
    case Lie::Truncate: return "truncated";
    case Lie::Garble: return "garbled";
    case Lie::WrongCode: return "with another code";
    case Lie::Exaggerate: return "with extreme values";
    case Lie::Close: return "closed instead";
  }
  return "";
}

int Liar::lies() const {
  int sum = 0;
  for (const int count : m_told) sum += count;
  return sum;
}

std::string Liar::summary() const {
  std::string text = fmt::format("{} replies, {} lies:", m_passed, lies());
  for (int lie = 0; lie < kLies; ++lie) {
    text += fmt::format("{} {} {}", lie ? "," : "", m_told[lie], nameOf(static_cast<Lie>(lie)));
  }
  return text;
}

std::string Liar::recent() const { return fmt::format("{}", fmt::join(m_recent, ", ")); }

Liar::Passage Liar::pass(server::ConnectionId connection, const server::Packet& packet,
                         std::string frame) {
  ++m_passed;
  m_codes.insert(static_cast<uint32_t>(packet.code));
  Passage passage;
  if (std::bernoulli_distribution(m_rate)(m_chance)) {
    const Lie lie = pick(packet);
    ++m_told[static_cast<int>(lie)];
    m_recent.push_back(fmt::format("{} {}", static_cast<uint32_t>(packet.code), nameOf(lie)));
    if (m_recent.size() > kRecentLies) m_recent.pop_front();
    if (m_journal) {
      m_journal(fmt::format("reply {} (code {}): {}", m_passed, static_cast<uint32_t>(packet.code),
                            nameOf(lie)));
    }
    if (lie == Lie::Reorder) {
      // A frame already held goes now, so that no more than one waits.
      if (const auto held = m_held.find(connection); held != m_held.end()) {
        passage.frames.push_back(std::move(held->second));
        m_held.erase(held);
      }
      m_held[connection] = std::move(frame);
      return passage;
    }
    passage = tell(lie, packet, std::move(frame));
  } else {
    passage.frames.push_back(std::move(frame));
  }
  if (const auto held = m_held.find(connection); held != m_held.end()) {
    passage.frames.push_back(std::move(held->second));
    m_held.erase(held);
  }
  if (passage.close) m_held.erase(connection);
  return passage;
}

Liar::Lie Liar::pick(const server::Packet& packet) {
  for (;;) {
    const auto lie = static_cast<Lie>(std::uniform_int_distribution(0, kLies - 1)(m_chance));
    // Closing is the roughest lie, and would end most rounds early if it came as often.
    if (lie == Lie::Close && !oneIn(4)) continue;
    if (lie == Lie::Exaggerate && !packet.type) continue;
    return lie;
  }
}

Liar::Passage Liar::tell(Lie lie, const server::Packet& packet, std::string frame) {
  switch (lie) {
    case Lie::Drop: return {};
    case Lie::Repeat: return {{frame, frame}};
    case Lie::Truncate: return {{truncated(std::move(frame))}};
    case Lie::Garble: return {{garbled(std::move(frame))}};
    case Lie::WrongCode: {
      const std::vector codes(m_codes.begin(), m_codes.end());
      return {{withWrongCode(frame, oneIn(8) ? kUnknownCode : anyOf(codes))}};
    }
    case Lie::Exaggerate: return {{exaggerated(frame, packet)}};
    case Lie::Close: return {{}, true};
    case Lie::Reorder: break;
  }
  return {{std::move(frame)}};
}

std::string Liar::truncated(std::string frame) {
  if (!frame.empty()) {
    frame.resize(std::uniform_int_distribution<size_t>(0, frame.size() - 1)(m_chance));
  }
  return frame;
}

std::string Liar::garbled(std::string frame) {
  std::uniform_int_distribution<int> byte(0, 255);
  if (frame.empty() || oneIn(4)) {
    frame.resize(std::uniform_int_distribution<size_t>(0, kRandomFrame)(m_chance));
    for (char& c : frame) c = static_cast<char>(byte(m_chance));
    return frame;
  }
  std::uniform_int_distribution<size_t> place(0, frame.size() - 1);
  for (size_t count = 0; count < kGarbledBytes; ++count) {
    frame[place(m_chance)] = static_cast<char>(byte(m_chance));
  }
  return frame;
}

std::string Liar::withWrongCode(const std::string& frame, uint32_t code) {
  MsgPackage envelope;
  envelope.ParseFromString(frame);
  envelope.set_msg_res_code(code);
  return envelope.SerializeAsString();
}

std::string Liar::exaggerated(const std::string& frame, const server::Packet& packet) {
  MsgPackage envelope;
  envelope.ParseFromString(frame);
  const std::unique_ptr<Message> body(
      google::protobuf::MessageFactory::generated_factory()->GetPrototype(packet.type)->New());
  body->ParseFromString(envelope.msg_body());
  exaggerate(*body, 0);
  envelope.set_msg_body(body->SerializeAsString());
  envelope.set_msg_body_len(envelope.msg_body().size());
  return envelope.SerializeAsString();
}

// Changes about a third of the fields, and the fields of the messages within.
void Liar::exaggerate(Message& message, int depth) {
  const auto* type = message.GetDescriptor();
  const Reflection& reflection = *message.GetReflection();
  for (int index = 0; index < type->field_count(); ++index) {
    const FieldDescriptor& field = *type->field(index);
    if (!oneIn(3)) continue;
    const bool isMessage = field.cpp_type() == FieldDescriptor::CPPTYPE_MESSAGE;
    if (isMessage && depth >= kDeepest) continue;

    if (!field.is_repeated()) {
      if (isMessage) {
        exaggerate(*reflection.MutableMessage(&message, &field), depth + 1);
      } else {
        putScalar(message, field, kSingle);
      }
    } else if (oneIn(3)) {
      reflection.ClearField(&message, &field);
    } else if (oneIn(2) && depth == 0) {
      // A long list: copies of one entry, its first or one made up.
      if (isMessage) {
        if (reflection.FieldSize(message, &field) == 0) {
          exaggerate(*reflection.AddMessage(&message, &field), depth + 1);
        }
        const std::unique_ptr<Message> entry(
            reflection.GetRepeatedMessage(message, &field, 0).New());
        entry->CopyFrom(reflection.GetRepeatedMessage(message, &field, 0));
        while (reflection.FieldSize(message, &field) < kLongList) {
          reflection.AddMessage(&message, &field)->CopyFrom(*entry);
        }
      } else {
        while (reflection.FieldSize(message, &field) < kLongList) {
          putScalar(message, field, kAdded);
        }
      }
    } else {
      for (int entry = 0; entry < reflection.FieldSize(message, &field); ++entry) {
        if (isMessage) {
          exaggerate(*reflection.MutableRepeatedMessage(&message, &field, entry), depth + 1);
        } else {
          putScalar(message, field, entry);
        }
      }
    }
  }
}

// An extreme value into a field that holds one, an entry of a list, or a new entry.
void Liar::putScalar(Message& message, const FieldDescriptor& field, int entry) {
  const Reflection& r = *message.GetReflection();
  const auto put = [&](auto set, auto setEntry, auto add, auto value) {
    if (entry == kSingle) {
      (r.*set)(&message, &field, value);
    } else if (entry == kAdded) {
      (r.*add)(&message, &field, value);
    } else {
      (r.*setEntry)(&message, &field, entry, value);
    }
  };
  using R = Reflection;
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_INT32:
      return put(&R::SetInt32, &R::SetRepeatedInt32, &R::AddInt32, anyOf(kInt32s));
    case FieldDescriptor::CPPTYPE_INT64:
      return put(&R::SetInt64, &R::SetRepeatedInt64, &R::AddInt64, anyOf(kInt64s));
    case FieldDescriptor::CPPTYPE_UINT32:
      return put(&R::SetUInt32, &R::SetRepeatedUInt32, &R::AddUInt32, anyOf(kUint32s));
    case FieldDescriptor::CPPTYPE_UINT64:
      return put(&R::SetUInt64, &R::SetRepeatedUInt64, &R::AddUInt64, anyOf(kUint64s));
    case FieldDescriptor::CPPTYPE_DOUBLE:
      return put(&R::SetDouble, &R::SetRepeatedDouble, &R::AddDouble, anyOf(kDoubles));
    case FieldDescriptor::CPPTYPE_FLOAT:
      return put(&R::SetFloat, &R::SetRepeatedFloat, &R::AddFloat,
                 static_cast<float>(anyOf(kDoubles)));
    case FieldDescriptor::CPPTYPE_BOOL:
      return put(&R::SetBool, &R::SetRepeatedBool, &R::AddBool, oneIn(2));
    case FieldDescriptor::CPPTYPE_ENUM: {
      const auto& values = *field.enum_type();
      const int index = std::uniform_int_distribution(0, values.value_count() - 1)(m_chance);
      return put(&R::SetEnum, &R::SetRepeatedEnum, &R::AddEnum, values.value(index));
    }
    case FieldDescriptor::CPPTYPE_STRING:
      return put(&R::SetString, &R::SetRepeatedString, &R::AddString, anyOf(kStrings));
    case FieldDescriptor::CPPTYPE_MESSAGE: return;
  }
}

}  // namespace tests
