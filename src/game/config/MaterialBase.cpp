#include "game/config/MaterialBase.h"

#include <fmt/format.h>
#include <stdexcept>

namespace Runtime::DataBase::General::GameCFG {

namespace {

const MaterialElement& At(const std::vector<MaterialElement>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw std::out_of_range(fmt::format("GetMaterial: index {} is outside the list of {}",
                                            index, list.size()));
    return list[static_cast<size_t>(index)];
}

} // namespace

const MaterialElement& IMaterialBase::GetMaterialElement(MaterialType type, int index) const {
    switch (type) {
    case MaterialType::FullTransparent: return MaterialTransparent();
    case MaterialType::DominoSide: return At(MaterialDominoSide(), index);
    case MaterialType::Domino: return At(MaterialDominoElements(), index);
    }
    throw std::out_of_range(fmt::format("GetMaterial: argument type out of range: {}",
                                        static_cast<int>(type)));
}

} // namespace Runtime::DataBase::General::GameCFG
