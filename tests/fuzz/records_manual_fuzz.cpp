/*
 * Parses the same bytes as score table and as manual, each from a fresh input and guard, so one
 * refusal does not skip the other.
 */
#include "data/manual_file.h"
#include "data/records_file.h"
#include "data/text_file.h"
#include "tests/fuzz/fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Guard([&] {
    data::TextInput in = data::TextInputFrom("RECORDS.DAT", Bytes(data, size));
    data::ParseRecords(in);
  });
  return Guard([&] {
    data::TextInput in = data::TextInputFrom("MANUAL.DOC", Bytes(data, size));
    data::ParseManual(in);
  });
}
