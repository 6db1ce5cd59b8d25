#pragma once

#include <QVariant>

#include <memory>

// The library's factory interface: a new object for the data, or none when
// the data names nothing the factory knows.
template<typename Product>
class IFactory
{
public:
    virtual ~IFactory() = default;
    virtual std::unique_ptr<Product> newInstanceForData(const QVariant &data) const = 0;
};
