/*
 * Cuts the input into records of kRecordBytes and runs both record readers on each, including a
 * shorter last piece.
 */
#include "data/country_database.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return Guard([&] {
    std::string bytes = Bytes(data, size);
    for (size_t at = 0; at < bytes.size(); at += data::kRecordBytes) {
      std::string_view record = std::string_view(bytes).substr(at, data::kRecordBytes);
      data::AnswerTexts(record);
      data::RecordFields(record);
    }
  });
}
