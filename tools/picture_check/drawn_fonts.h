// The fonts the toolkit draws the screens' texts with on this machine. The reference pictures are
// only worth comparing when they were drawn with the same fonts, so their folder keeps a list of
// them, and the check stops with a clear message when this machine's differ.
#ifndef PICTURE_CHECK_DRAWN_FONTS_H
#define PICTURE_CHECK_DRAWN_FONTS_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace picture_check {

// One line per weight the screens use, as "400 DejaVu Sans Book 2.370": the weight asked for,
// then the family, the style and the revision of the font file drawn. Needs the application
// object of the toolkit.
std::vector<std::string> drawnFonts();

// The lines of a fonts file: lines that start with '#' and blank ones left out. Empty when the
// text is too long or a line too long to be such a list.
std::optional<std::vector<std::string>> parseFontList(std::string_view text);

// Empty when `drawn` holds the `recorded` fonts; otherwise what differs, in words.
std::optional<std::string> fontMismatch(const std::vector<std::string>& recorded,
                                        const std::vector<std::string>& drawn);

}  // namespace picture_check

#endif  // PICTURE_CHECK_DRAWN_FONTS_H
