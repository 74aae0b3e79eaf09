#include "Berichtslayouts.h"

namespace Berichtslayouts {

std::optional<Berichtsbeschreibung> mahnung(const QString &)
{
    return std::nullopt;
}

} // namespace Berichtslayouts
