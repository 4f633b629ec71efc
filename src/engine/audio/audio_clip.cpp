#include "engine/audio/audio_clip.h"

#include "engine/core/class_registry.h"

REGISTER_CLASS(AudioClip, Asset);

namespace {

const AssetLoader kLoader("AudioClip",
                          [](Bundle&, std::string bytes) -> Ref<Asset> { return AudioClip::FromWav(bytes); });

[[noreturn]] void Refuse() { throw std::runtime_error("not a whole 16-bit PCM WAV file"); }

uint32_t ReadLittleEndian(std::string_view bytes, size_t offset, size_t width) {
  if (offset + width > bytes.size()) Refuse();
  uint32_t value = 0;
  while (width-- > 0) value = value << 8 | static_cast<uint8_t>(bytes[offset + width]);
  return value;
}

std::string_view FindChunk(std::string_view file, std::string_view id) {
  constexpr size_t kFileHeader = 12, kChunkHeader = 8;
  if (file.size() < kFileHeader || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") Refuse();
  for (size_t offset = kFileHeader;;) {
    const size_t size = ReadLittleEndian(file, offset + 4, 4);
    if (size > file.size() - offset - kChunkHeader) Refuse();
    if (file.substr(offset, 4) == id) return file.substr(offset + kChunkHeader, size);
    offset += kChunkHeader + size + size % 2;
  }
}

}  // namespace

Ref<AudioClip> AudioClip::FromWav(std::string_view bytes) {
  constexpr uint32_t kPcm = 1, kBits = 16;
  const std::string_view format = FindChunk(bytes, "fmt "), data = FindChunk(bytes, "data");
  const Ref<AudioClip> clip = New<AudioClip>();
  clip->channels = static_cast<int>(ReadLittleEndian(format, 2, 2));
  clip->sampleRate = static_cast<int>(ReadLittleEndian(format, 4, 4));
  if (ReadLittleEndian(format, 0, 2) != kPcm || ReadLittleEndian(format, 14, 2) != kBits) Refuse();
  if (clip->channels < 1 || clip->channels > 2 || clip->sampleRate <= 0) Refuse();

  clip->samples.resize(data.size() / sizeof(int16_t) / clip->channels * clip->channels);
  std::copy_n(data.data(), clip->samples.size() * sizeof(int16_t), reinterpret_cast<char*>(clip->samples.data()));
  return clip;
}

float AudioClip::Length() const { return static_cast<float>(samples.size() / channels) / sampleRate; }
