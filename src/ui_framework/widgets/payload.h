#pragma once

#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

namespace lanternfall {

// The root of the records that windows and widgets are handed. They are plain aggregates, so a call
// can write one in place: `{.ItemId = id, .Count = 2}`.
struct Data {};

// A record of any class derived from `Base`, or none.
template <class Base>
class AnyRecord {
 public:
  AnyRecord() = default;
  template <std::derived_from<Base> T>
  AnyRecord(T record) : _record(std::make_shared<T>(std::move(record))), _type(&typeid(T)) {}

  explicit operator bool() const { return _record != nullptr; }
  Base* operator->() const { return _record.get(); }

  // Null unless the record is exactly a T.
  template <class T>
  const T* As() const {
    return _record && *_type == typeid(T) ? static_cast<const T*>(_record.get()) : nullptr;
  }

 private:
  std::shared_ptr<Base> _record;
  const std::type_info* _type = nullptr;
};

using Payload = AnyRecord<Data>;

// A window's or a widget's own copy of its payload.
template <class T>
class PayloadHolder {
 public:
  using DataType = T;

  bool HasData() const { return _hasData; }
  // A default record while there is none.
  T& Data() { return _data; }
  const T& Data() const { return _data; }

 protected:
  void StoreData(const T* data) {
    _hasData = data != nullptr;
    _data = data ? *data : T{};
  }

 private:
  T _data{};
  bool _hasData = false;
};

}  // namespace lanternfall
