#ifndef KORError_h
#define KORError_h

#include "KORBaseUnknown.h"
#include "KORClassMacros.h"

#include <concepts>
#include <cstdint>
#include <exception>
#include <string>
#include <vector>

// One row of an error class's message table. A message is stored as its literal text with the
// parameter slots left out and a list of one-byte codes read in order: 0x80 + n copies the next n
// characters, 0x10 + k inserts integer parameter k, 0x20 + k real parameter k, 0x30 + k string
// parameter k.
struct KORErrDsc
{
  uint32_t id;
  const char* key;
  const char* requestText;
  int32_t requestSlotCount;
  unsigned char requestCodes[32];
  const char* diagnosticText;
  int32_t diagnosticSlotCount;
  unsigned char diagnosticCodes[32];
};

// Base of every thrown error: a numeric id, a message key and catalog, parameters set by position
// (strings, integers and reals, each numbered from 1) and the source position of the raising code.
// Errors are thrown by value and caught by reference to this class or a subclass.
class KORError : public KORBaseUnknown, public std::exception
{
  KORDeclareClass

public:
  KORError();
  explicit KORError(unsigned int iId);
  KORError(unsigned int iId, const char* iKey, const char* iCatalog);
  KORError(const char* iKey, const char* iCatalog);
  KORError(const KORError& iOther);
  KORError& operator=(const KORError& iOther);
  ~KORError() override;

  unsigned int GetId() const { return _id; }
  const char* GetMsgId() const { return _key.c_str(); }
  const char* GetMsgCatalog() const { return _catalog.c_str(); }
  const char* GetFile() const { return _file.c_str(); }
  int GetLine() const { return _line; }

  // Parameters, one call per kind: SetParameters(2, "a", "b"), SetParameters(1, 3), SetParameters(2, 1., 2.).
  template <class... Rest>
  void SetParameters(int iCount, const char* iFirst, Rest... iRest)
  {
    const char* values[] = {iFirst, static_cast<const char*>(iRest)...};
    SetStringParameters(iCount, values, 1 + sizeof...(Rest));
  }
  template <std::integral First, class... Rest>
  void SetParameters(int iCount, First iFirst, Rest... iRest)
  {
    const long long values[] = {static_cast<long long>(iFirst), static_cast<long long>(iRest)...};
    SetIntegerParameters(iCount, values, 1 + sizeof...(Rest));
  }
  template <std::floating_point First, class... Rest>
  void SetParameters(int iCount, First iFirst, Rest... iRest)
  {
    const double values[] = {static_cast<double>(iFirst), static_cast<double>(iRest)...};
    SetRealParameters(iCount, values, 1 + sizeof...(Rest));
  }

  void SetStringParameters(int iCount, const char* const* iValues, int iAvailable);
  void SetIntegerParameters(int iCount, const long long* iValues, int iAvailable);
  void SetRealParameters(int iCount, const double* iValues, int iAvailable);

  int GetStringParameterCount() const { return static_cast<int>(_strings.size()); }
  int GetIntegerParameterCount() const { return static_cast<int>(_integers.size()); }
  int GetRealParameterCount() const { return static_cast<int>(_reals.size()); }
  // Parameter k (from 1), or null / 0 when not set.
  const char* GetStringParameter(int iRank) const;
  long long GetIntegerParameter(int iRank) const;
  double GetRealParameter(int iRank) const;

  // Sets the source position and returns the error itself.
  virtual KORError* Setup(const char* iFile, int iLine);
  // Sets the source position and throws a copy of the error with its own class.
  [[noreturn]] void Throw(const char* iFile, int iLine, void* iUnused = nullptr);
  [[noreturn]] virtual void Rethrow() const;
  virtual KORError* CloneSelf() const;
  virtual KORError* Self() { return this; }

  // The class's message table; none for a plain error.
  virtual void GetErrorTable(unsigned int* oCount, const KORErrDsc** oRows) const;

  // Rendered texts: from the table row of the id, else from the catalog by key, else the key.
  std::string GetNLSRequest() const;
  std::string GetNLSDiagnostic() const;
  std::string GetNLSMessage() const;
  const char* what() const noexcept override;

  // Renders a coded template with the error's parameters.
  std::string Render(const char* iText, int32_t iSlotCount, const unsigned char* iCodes) const;

private:
  const KORErrDsc* FindRow() const;
  std::string RenderFromCatalog() const;

  unsigned int _id = 0;
  std::string _key;
  std::string _catalog;
  std::string _file;
  int _line = 0;
  std::vector<std::string> _strings;
  std::vector<bool> _stringSet;
  std::vector<long long> _integers;
  std::vector<double> _reals;
  mutable std::string _what;
};

// Body of an error subclass: meta-class, the base's constructors, copy, clone and throw with the
// subclass's own type.
#define KORDeclareErrorClass(Class, Base)                                                                       \
  KORDeclareClass                                                                                               \
public:                                                                                                         \
  using Base::Base;                                                                                             \
  Class(const Class&) = default;                                                                                \
  Class& operator=(const Class&) = default;                                                                     \
  ~Class() override = default;                                                                                  \
  KORError* CloneSelf() const override { return new Class(*this); }                                             \
  [[noreturn]] void Rethrow() const override { throw Class(*this); }                                            \
  Class* Self() override { return this; }                                                                       \
                                                                                                                \
private:

// An error caused by the caller's input.
class KORInputError : public KORError
{
  KORDeclareErrorClass(KORInputError, KORError)
};

// An error inside the system.
class KORInternalError : public KORError
{
  KORDeclareErrorClass(KORInternalError, KORError)
};

// A resource the system needs (memory, a file) could not be obtained.
class KORResourceError : public KORError
{
  KORDeclareErrorClass(KORResourceError, KORError)
};

#endif
