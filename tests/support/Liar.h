// A gateway that lies: of the replies and pushes that it sends, a share is dropped, repeated, held
// back behind the next, truncated, garbled, given another reply's code, or re-encoded with extreme
// values (negative and huge numbers, lists of 20,000 entries, unknown ids, empty strings); now and
// then the connection is closed instead. The same seed tells the same lies to the same traffic.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "server/core/Gateway.h"

namespace google::protobuf {
class FieldDescriptor;
class Message;
}  // namespace google::protobuf

namespace tests {

class Liar : public server::Gateway::Interceptor {
 public:
  enum class Lie { Drop, Repeat, Reorder, Truncate, Garble, WrongCode, Exaggerate, Close };
  static constexpr int kLies = 8;

  // Lies to that share of the replies, 0 to 1.
  Liar(uint64_t seed, double rate) : m_chance(seed), m_rate(rate) {}

  void setRate(double rate) { m_rate = rate; }
  // Hears of each lie as it is told, as "reply 45 (code 58): garbled", so that a round's lies can
  // be compared with those of the same round played again.
  void journal(std::function<void(const std::string&)> hear) { m_journal = std::move(hear); }

  Passage pass(server::ConnectionId connection, const server::Packet& packet,
               std::string frame) override;

  int passed() const { return m_passed; }
  int told(Lie lie) const { return m_told[static_cast<int>(lie)]; }
  int lies() const;
  // "1234 replies, 120 lies: 15 dropped, 14 repeated, ..."
  std::string summary() const;

  // The last few lies, as "36 dropped, 2 truncated".
  std::string recent() const;

  static const char* nameOf(Lie lie);

 private:
  Lie pick(const server::Packet& packet);
  Passage tell(Lie lie, const server::Packet& packet, std::string frame);

  std::string truncated(std::string frame);
  std::string garbled(std::string frame);
  std::string withWrongCode(const std::string& frame, uint32_t code);
  std::string exaggerated(const std::string& frame, const server::Packet& packet);
  void exaggerate(google::protobuf::Message& message, int depth);
  static constexpr int kSingle = -1;
  static constexpr int kAdded = -2;
  void putScalar(google::protobuf::Message& message, const google::protobuf::FieldDescriptor& field,
                 int entry);

  bool oneIn(int times) { return std::uniform_int_distribution(1, times)(m_chance) == 1; }
  template <class T>
  const T& anyOf(const std::vector<T>& values) {
    return values[std::uniform_int_distribution<size_t>(0, values.size() - 1)(m_chance)];
  }

  std::mt19937_64 m_chance;
  double m_rate;
  int m_passed = 0;
  std::array<int, kLies> m_told{};
  // The codes seen so far, to give a reply another's.
  std::set<uint32_t> m_codes;
  // A frame held back goes after the next one on its connection.
  std::map<server::ConnectionId, std::string> m_held;
  std::deque<std::string> m_recent;
  std::function<void(const std::string&)> m_journal;
};

}  // namespace tests
