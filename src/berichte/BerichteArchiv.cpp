#include "Berichtslayouts.h"

namespace Berichtslayouts {

std::optional<Berichtsbeschreibung> archiv(const QString &)
{
    return std::nullopt;
}

} // namespace Berichtslayouts
