#pragma once

// The list interface shared by ListHead and ArrayCollection. "None" is a
// default-constructed item (a null pointer for the object lists of the system).
template<typename T>
class IList
{
public:
    virtual ~IList() = default;

    virtual int length() const = 0;
    virtual T headItem() const = 0;
    virtual T tailItem() const = 0;
    virtual T addHead(T item) = 0;
    virtual T addTail(T item) = 0;
    virtual T removeHead() = 0;
    virtual T removeTail() = 0;
    virtual T removeItem(T item) = 0;
    virtual void removeAll() = 0;
    virtual T getItemAt(int index) const = 0;
};
