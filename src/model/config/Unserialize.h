// Makes records of the protocol messages that their Unserialize operations read.
#pragma once

#include <vector>

template <class Record, class Message>
Record toRecord(const Message& message) {
  Record record;
  record.Unserialize(&message);
  return record;
}

// One record for each element of a repeated field, in order.
template <class Record, class Messages>
std::vector<Record> toRecords(const Messages& messages) {
  std::vector<Record> records;
  records.reserve(messages.size());
  for (const auto& message : messages) records.push_back(toRecord<Record>(message));
  return records;
}
