/*
 * Turns WAV bytes into interleaved 16-bit samples, either at once through FromWav or on first use
 * through a stored reader. The accessors go through Read, which runs the reader a single time and
 * then leaves the decoded fields in place. The parsing helpers throw on malformed input: FromWav
 * lets that reach its caller, while Read logs it and leaves a clip without samples.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/class_registry.h"
#include "engine/core/log.h"

REGISTER_CLASS(AudioClip, Asset);

namespace {

const AssetLoader kLoader("AudioClip", [](EntryReader read) -> Ref<Asset> { return New<AudioClip>(std::move(read)); });

[[noreturn]] void Refuse() { throw std::runtime_error("not a whole 16-bit PCM WAV file"); }

// Goes from the last byte down to the first, so the bytes 44 AC 00 00 give 0xAC44, which is 44100.
// The result holds four bytes at most.
uint32_t ReadLittleEndian(std::string_view bytes, size_t offset, size_t width) {
  if (offset + width > bytes.size()) Refuse();
  uint32_t value = 0;
  while (width-- > 0) value = value << 8 | static_cast<uint8_t>(bytes[offset + width]);
  return value;
}

// Never returns for a chunk that is absent: the walk runs off the end of the file and
// ReadLittleEndian refuses.
std::string_view FindChunk(std::string_view file, std::string_view id) {
  constexpr size_t kFileHeader = 12, kChunkHeader = 8;
  if (file.size() < kFileHeader || !file.starts_with("RIFF") || file.substr(8, 4) != "WAVE") Refuse();
  for (size_t offset = kFileHeader;;) {
    const size_t size = ReadLittleEndian(file, offset + 4, 4);
    // The size read above proved that the whole eight-byte chunk header is present, so this
    // subtraction cannot wrap below zero.
    if (size > file.size() - offset - kChunkHeader) Refuse();
    if (file.substr(offset, 4) == id) return file.substr(offset + kChunkHeader, size);
    // Chunks are padded to an even length: one of 5 bytes moves the offset by 8 + 5 + 1 = 14.
    offset += kChunkHeader + size + size % 2;
  }
}

}  // namespace

Ref<AudioClip> AudioClip::FromWav(std::string_view bytes) {
  const Ref<AudioClip> clip = New<AudioClip>();
  clip->Decode(bytes);
  return clip;
}

AudioClip::AudioClip(EntryReader read) : read_(std::move(read)) {}

const AudioClip& AudioClip::Read() const {
  if (!read_) return *this;
  // Loading on demand happens behind const accessors, so the fields are filled through a cast. The
  // reader is taken out before it runs, and a failed entry is therefore not tried again.
  auto& clip = const_cast<AudioClip&>(*this);
  try {
    // The bundle has said which entry it found damaged.
    const auto bytes = std::exchange(clip.read_, {})();
    clip.damaged_ = !bytes;
    if (bytes) clip.Decode(*bytes);
  } catch (const std::exception& error) {
    Log::Error("Cannot load {}: {}", name, error.what());
    clip.damaged_ = true;
    clip.samples_.clear();
  }
  return *this;
}

void AudioClip::Decode(std::string_view bytes) {
  constexpr uint32_t kPcm = 1, kBits = 16;
  const std::string_view format = FindChunk(bytes, "fmt "), data = FindChunk(bytes, "data");
  const int channels = static_cast<int>(ReadLittleEndian(format, 2, 2));
  const int sampleRate = static_cast<int>(ReadLittleEndian(format, 4, 4));
  if (ReadLittleEndian(format, 0, 2) != kPcm || ReadLittleEndian(format, 14, 2) != kBits) Refuse();
  if (channels < 1 || channels > 2 || sampleRate <= 0) Refuse();
  channels_ = channels;
  sampleRate_ = sampleRate;
  // Rounds down to whole frames: 7 bytes of stereo data hold 3 samples, of which 2 are kept.
  samples_.resize(data.size() / sizeof(int16_t) / channels * channels);
  std::copy_n(data.data(), samples_.size() * sizeof(int16_t), reinterpret_cast<char*>(samples_.data()));
}

float AudioClip::Length() const { return static_cast<float>(Samples().size() / Channels()) / SampleRate(); }
