/*
 * Decides by type whether a style value counts as set, so that a lookup can pass it over.
 */
#include "library/core/StyleTable.h"

#include <cmath>

bool StyleTable::isTruthy(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return !value.toString().isEmpty();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        return value.toLongLong() != 0;
    case QMetaType::Double:
    case QMetaType::Float: {
        double number = value.toDouble();
        return number != 0 && !std::isnan(number);
    }
    default:
        break;
    }
    // An empty factory could make no clip, so it counts as missing.
    if (value.canConvert<ClipFactory>())
        return static_cast<bool>(value.value<ClipFactory>());
    // Types without a rule of their own count as present, whatever they hold.
    return true;
}
