// The classes that content can name. Each registers itself in its .cpp: REGISTER_CLASS(EnergyInfoUI, UIPopup);
// That file must include the headers of the classes that its Ref fields point to.
#pragma once

#include "engine/core/field_types.h"

struct ClassInfo {
  std::string name;
  const std::type_info* type;
  const std::type_info* baseType;
  Ref<Object> (*create)();          // Null for an abstract class.
  const FieldType& (*ownFields)();  // Null for a class that declares none.
  void* (*cast)(Object*);
  size_t size = 0;

  static const ClassInfo* Named(std::string_view name);
  static const ClassInfo* Of(const std::type_info& type);
  static bool Register(ClassInfo info);
  bool IsA(const std::type_info& ancestor) const;

  template <class T, class Base>
  static ClassInfo Describe(std::string name) {
    static_assert(std::derived_from<T, Base>);
    ClassInfo info{std::move(name), &typeid(T), &typeid(Base)};
    info.size = sizeof(T);
    if constexpr (std::is_default_constructible_v<T>) info.create = [] { return Ref<Object>(New<T>()); };
    if constexpr (FieldAccess::kDeclaresFields<T>) info.ownFields = []() -> auto& { return TypeOf<T>(); };
    info.cast = [](Object* object) -> void* { return static_cast<T*>(object); };
    return info;
  }
};

// Every declared field of an object, the base classes' first.
std::vector<FieldSlot> FieldsOf(Object& object);
// The last of FieldsOf(object) with that name, found without listing them all; of no type when there is none.
FieldSlot FieldOf(Object& object, std::string_view name);

#define REGISTER_CLASS(Class, Base) \
  [[maybe_unused]] static const bool kRegistered##Class = ClassInfo::Register(ClassInfo::Describe<Class, Base>(#Class))
