// Placeholder audio outputs: no device. Replaced by the real outputs.
#include "platform/platform.h"

namespace platform {
namespace {
class NoAudio : public VirtualAudioOut {
 public:
  bool Open(int, AudioSource*) override { return false; }
  void Close() override {}
  void Lock() override {}
  void Unlock() override {}
  int Rate() const override { return 0; }
  void AdvanceTo(uint64_t) override {}
};
}  // namespace

std::unique_ptr<AudioOut> MakeSdlAudioOut() { return std::make_unique<NoAudio>(); }
std::unique_ptr<VirtualAudioOut> MakeVirtualAudioOut(const std::string&) {
  return std::make_unique<NoAudio>();
}
}  // namespace platform
