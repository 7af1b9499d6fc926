/*
 * Builds the out-of-bounds message and keeps the offending index too.
 */
#include "listerror.h"

ListError::ListError(qint64 index)
    : DrillError(QStringLiteral("List index out of bounds (%1)").arg(index)), m_index(index)
{}
