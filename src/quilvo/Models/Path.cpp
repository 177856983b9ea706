/*
 * Splits the text at dots in one pass, then accepts it only if exactly two non-empty names remain.
 */
#include "quilvo/Models/Path.h"

#include <stdexcept>
#include <vector>

namespace Quilvo::Models {

Path::Path(const std::string& path) {
    std::vector<std::string> pieces;
    std::string piece;
    for (char c : path) {
        if (c == '.') {
            if (!piece.empty()) pieces.push_back(std::move(piece));
            // A moved-from string has unspecified contents, so it is emptied before reuse.
            piece.clear();
        } else {
            piece.push_back(c);
        }
    }
    // Stores a name with no dot after it, such as Play in "Menu..Play".
    if (!piece.empty()) pieces.push_back(std::move(piece));
    if (pieces.size() != 2) throw std::invalid_argument("[Path] Path to element not correct: " + path);
    Window = std::move(pieces[0]);
    Element = std::move(pieces[1]);
}

} // namespace Quilvo::Models
