#pragma once
// A 64-bit checksum of bytes, fast enough to check each block of a large
// file as it is read: two running sums over 64-bit words in four lanes, as
// Fletcher's checksum does over smaller ones. It tells damaged or other bytes
// from the ones it was made of; it is no defence against someone who means
// to forge them.

#include <cstdint>
#include <string_view>

namespace termora {

std::uint64_t checksum64(std::string_view bytes);

}  // namespace termora
