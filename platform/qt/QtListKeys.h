#pragma once

#include "ListNavigation.h"

#include <QString>
#include <Qt>

#include <vector>

// The layer's list navigation for a Qt key; -1 also when the key is not a navigation key.
[[nodiscard]] int navigatedRow(Qt::Key key, int nFocusedRow, const ListGeometry& geometry);

// Where typing moves the focused row: to the first row whose text begins with the typed prefix,
// letters compared without case, searching from the row after the focused one for a single
// letter (so that typing it again steps on) and from the focused row itself for a longer
// prefix, wrapping round at the end. -1 when no row begins with it.
[[nodiscard]] int typedAheadRow(const std::vector<QString>& texts, int nFocusedRow,
                                const QString& prefix);
