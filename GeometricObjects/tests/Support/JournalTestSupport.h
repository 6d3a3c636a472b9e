#ifndef JournalTestSupport_h
#define JournalTestSupport_h

#include "KORCrvParamRefMonoArc.h"
#include "KORCurve.h"
#include "KORCurveImpl.h"
#include "KORGeometryImpl.h"
#include "KORListPtrKORGeometry.h"
#include "KORTOVOperator.h"
#include "StubGeoFactory.h"

#include <map>
#include <sstream>
#include <string>
#include <vector>

class KORTOVOutput;

// Test-only modeler objects for the journal and the log book: curves and bodies with a persistent tag,
// a container and keyed attributes, and a factory that finds them by tag and walks them by type.

// Keyed attribute buffers, as the modeler keeps them.
class JournalTestAttributes
{
public:
  int Put(int iKey, const void* iBuffer, int iLength, int iKeepExisting);
  const void* Get(int iKey, int& oLength) const;
  int Delete(int iKey);
  bool Has(int iKey) const { return _buffers.count(iKey) != 0; }
  int Count() const { return static_cast<int>(_buffers.size()); }

private:
  std::map<int, std::vector<char>> _buffers;
};

class KORTestCurve : public KORCurveImpl
{
  KORDeclareClass

public:
  static int alive;
  KORTestCurve(unsigned long iTag, KORGeoFactory* iContainer);
  ~KORTestCurve() override;

  unsigned long GetPersistentTag() const override { return _tag; }
  KORGeoFactory* GetContainer() const override { return _container; }
  int PutAttribute(int iKey, void* iBuffer, int iLength, int iKeepExisting) override;
  const void* GetAttribute(int iKey, int& oLength) const override;
  int DeleteAttribute(int iKey) override;
  using KORGeometryImpl::GetAttribute;
  using KORGeometryImpl::PutAttribute;

  JournalTestAttributes attributes;

private:
  unsigned long _tag;
  KORGeoFactory* _container;
};

// A body: its links are the geometry it holds.
class KORTestBody : public KORGeometryImpl
{
  KORDeclareClass

public:
  explicit KORTestBody(unsigned long iTag) : _tag(iTag) {}

  int IsAKindOf(const char* iClassName) const override;
  unsigned long GetPersistentTag() const override { return _tag; }
  void GetAllLinks(KORListPtrKORGeometry& oLinks) const override { oLinks = links; }

  KORListPtrKORGeometry links;

private:
  unsigned long _tag;
};

// Finds its objects by tag; walks its curves with the type 1 and its bodies with 0x8000002. It does not
// count its objects.
class KORTestFactory : public StubGeoFactory
{
  KORDeclareClass

public:
  KORITOVObject* FindObjectFromTag(unsigned long iTag) override;
  KORGeometry* Next(KORGeometry* iPrevious, unsigned int iTypeCode) override;

  std::vector<KORGeometry*> curves;
  std::vector<KORGeometry*> bodies;
};

// A curve interface that holds the only reference on its new implementation.
KORCurve* NewTestCurve(unsigned long iTag, KORGeoFactory* iContainer = nullptr);
KORGeometry* NewTestBody(unsigned long iTag);
// The reference count of an interface.
unsigned long CountOf(KORBaseUnknown* iObject);

// An operator whose run does nothing: the log book records its creation and its calls.
class JournalTestOperator : public KORTOVOperator
{
public:
  explicit JournalTestOperator(KORGeoFactory* iFactory) : KORTOVOperator(iFactory) {}
  int Run() override { return 0; }
};

// The parameter reference of the parameters and limits that the log book tests record.
inline const KORCrvParamRefMonoArc JournalTestReference;

// Curves a1, a2 ... of tags 1, 2 ..., released at the end of the test.
class JournalTestCurves
{
public:
  explicit JournalTestCurves(int iCount, KORGeoFactory* iContainer = nullptr);
  ~JournalTestCurves();
  KORCurve* operator[](int i) const { return _curves[static_cast<std::size_t>(i)]; }
  // The curves of the given positions.
  KORListPtrKORGeometry List(std::initializer_list<int> iPositions) const;

private:
  std::vector<KORCurve*> _curves;
};

// Collects what is written to a modeler output for the life of the object.
class JournalOutputCapture
{
public:
  explicit JournalOutputCapture(KORTOVOutput& ioOutput);
  ~JournalOutputCapture();
  std::string Text() const { return _text.str(); }

private:
  KORTOVOutput& _output;
  std::ostream* _saved;
  std::ostringstream _text;
};

// A directory of its own under the system's temporary directory, removed at the end.
class JournalTemporaryDirectory
{
public:
  JournalTemporaryDirectory();
  ~JournalTemporaryDirectory();
  const std::string& Path() const { return _path; }

private:
  std::string _path;
};

std::string JournalReadFile(const std::string& iPath);

#endif
