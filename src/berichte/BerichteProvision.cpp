#include "Berichtslayouts.h"

namespace Berichtslayouts {

std::optional<Berichtsbeschreibung> provision(const QString &)
{
    return std::nullopt;
}

} // namespace Berichtslayouts
