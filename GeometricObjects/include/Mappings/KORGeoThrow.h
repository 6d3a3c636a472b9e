#ifndef KORGeoThrow_h
#define KORGeoThrow_h

#include "KORError.h"
#include "KORGeoObInError.h"
#include "KORGeoObIntError.h"
#include "KORGeometricObjectsInputError.h"
#include "KORGeometricObjectsInternalError.h"

#include <concepts>
#include <string>
#include <type_traits>

// Raising a modeler error in one statement:
//
//   KORGeoThrowInputError(0x20004, "degree", 3);                   // S1 = "degree", I1 = 3
//   KORGeoThrowInternalError(0x20001, "KORCurve::GetLength");       // S1
//   KORGeoThrowInError(3, "GeoObInInvalidInputValueSmallerThan", "radius", 0.0);
//   KORGeoThrowIntError(0, "GeoObIntFrozen_ERR_1966");             // id 0: the key alone
//   KORGeoThrow(SomeError(...), parameters...);                      // any KORError subclass
//
// Parameters are sorted by kind and keep their order within it: texts (const char*, std::string,
// KORString) are S1, S2, ..., integers I1, I2, ..., reals R1, R2, ... A kind with no parameter makes no
// call. The error is thrown with the source position of the raising line.

// Catalog of the keyed modeler errors.
inline constexpr const char* KORGeometricObjectsCatalog = "KORGeometricObjects";

namespace KORGeoThrowDetail
{
template <int Size>
struct Parameters
{
  const char* strings[Size + 1] = {};
  long long integers[Size + 1] = {};
  double reals[Size + 1] = {};
  int stringCount = 0;
  int integerCount = 0;
  int realCount = 0;

  template <class Value>
  void Add(const Value& iValue)
  {
    using Plain = std::remove_cvref_t<Value>;
    if constexpr (std::is_same_v<Plain, std::nullptr_t>)
      strings[stringCount++] = nullptr;
    else if constexpr (std::is_convertible_v<const Value&, const char*>)
      strings[stringCount++] = static_cast<const char*>(iValue);
    else if constexpr (std::is_same_v<Plain, std::string>)
      strings[stringCount++] = iValue.c_str();
    else if constexpr (std::is_enum_v<Plain>)
      integers[integerCount++] = static_cast<long long>(iValue);
    else if constexpr (std::integral<Plain>)
      integers[integerCount++] = static_cast<long long>(iValue);
    else if constexpr (std::floating_point<Plain>)
      reals[realCount++] = static_cast<double>(iValue);
    else
      static_assert(std::is_void_v<Value>, "an error parameter is a text, an integer or a real");
  }

  void SetInto(KORError& ioError) const
  {
    if (stringCount > 0)
      ioError.SetStringParameters(stringCount, strings, stringCount);
    if (integerCount > 0)
      ioError.SetIntegerParameters(integerCount, integers, integerCount);
    if (realCount > 0)
      ioError.SetRealParameters(realCount, reals, realCount);
  }
};
} // namespace KORGeoThrowDetail

// Sets the parameters on the error and throws it, with its own class, from iFile and iLine.
template <std::derived_from<KORError> Error, class... Values>
[[noreturn]] void KORGeoThrowAt(Error iError, const char* iFile, int iLine, const Values&... iValues)
{
  KORGeoThrowDetail::Parameters<static_cast<int>(sizeof...(Values))> parameters;
  (parameters.Add(iValues), ...);
  parameters.SetInto(iError);
  iError.Throw(iFile, iLine, nullptr);
}

#define KORGeoThrow(iError, ...) KORGeoThrowAt(iError, __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

#define KORGeoThrowInputError(iId, ...)                                                                        \
  KORGeoThrowAt(KORGeometricObjectsInputError(iId), __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

#define KORGeoThrowInternalError(iId, ...)                                                                     \
  KORGeoThrowAt(KORGeometricObjectsInternalError(iId), __FILE__, __LINE__ __VA_OPT__(, ) __VA_ARGS__)

#define KORGeoThrowInError(iId, iKey, ...)                                                                     \
  KORGeoThrowAt(KORGeoObInError(iId, iKey, KORGeometricObjectsCatalog), __FILE__, __LINE__ __VA_OPT__(, )     \
                  __VA_ARGS__)

#define KORGeoThrowIntError(iId, iKey, ...)                                                                    \
  KORGeoThrowAt(KORGeoObIntError(iId, iKey, KORGeometricObjectsCatalog), __FILE__, __LINE__ __VA_OPT__(, )    \
                  __VA_ARGS__)

#endif
