#pragma once
// dictzip's compressed file (.dz): a gzip file that readers can open
// anywhere. The text is deflated in chunks of 58315 bytes, each ended by a
// full flush so that it inflates on its own, and the gzip header's extra
// field "RA" lists the compressed size of every chunk. gzip and zcat read
// it as any gzip file; dictd and StarDict programs read one article by
// inflating only the chunks that hold it.

#include <cstddef>
#include <string>
#include <string_view>

namespace termora::exchange {

// dictzip's chunk size: a chunk's deflated form always fits the 16 bits
// that the header gives it.
inline constexpr std::size_t kDictZipChunkSize = 58315;

// The .dz bytes of text, with the file name that gzip restores
// (dictzip writes the name of the file it compressed) and no time stamp, so
// that the same text always gives the same bytes. Throws ExportError when the
// chunk list would not fit the header (texts of about 1.9 GB and more).
std::string dictZip(std::string_view text, std::string_view fileName);

}  // namespace termora::exchange
