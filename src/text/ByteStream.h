#pragma once
// A seekable stream of bytes held in memory; readers load whole files into one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pel {

class ByteStream {
 public:
  ByteStream() = default;
  explicit ByteStream(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  explicit ByteStream(std::string_view bytes) : bytes_(bytes.begin(), bytes.end()) {}

  // Copies up to count bytes to out and returns how many were copied.
  size_t Read(void* out, size_t count);
  size_t Position() const { return pos_; }
  void SetPosition(size_t pos) { pos_ = pos < bytes_.size() ? pos : bytes_.size(); }
  size_t Size() const { return bytes_.size(); }
  bool AtEnd() const { return pos_ >= bytes_.size(); }
  const std::vector<uint8_t>& Bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
  size_t pos_ = 0;
};

}  // namespace pel
