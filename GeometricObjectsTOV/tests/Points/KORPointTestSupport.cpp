#include "KORPointTestSupport.h"

#include "KORTOVLogBook.h"
#include "Support/KORTOVStreamImages.h"

#include <gtest/gtest.h>

#include <algorithm>

void KORPointTest::TearDown()
{
  for (KORTOVTestGeometry* watcher : _watchers)
    watcher->RestOn(nullptr);
  for (KORRootContainerTOV* root : _read)
    CloseRoot(root);
  KORTOVLogBook::StopLog();
  KORTOVLogBook::Reset();
  KORCurveTest::TearDown();
}

KORTOVTestGeometry* KORPointTest::Watch(const KORBaseUnknown* iObject)
{
  auto* watcher = new KORTOVTestGeometry("watcher", &_journal);
  KORTOVAddToContainer(_working, watcher);
  watcher->RestOn(dynamic_cast<KORGeometryTOV*>(KORTOVObject::GetImpl(iObject)));
  _watchers.push_back(watcher);
  return watcher;
}

int KORPointTest::Modifications() const
{
  return static_cast<int>(std::count(_journal.begin(), _journal.end(), "watcher modified"));
}

KORRootContainerTOV* KORPointTest::ReadBack(const KORTOVBytes& iBytes, unsigned int& oError)
{
  _read.push_back(NewRoot());
  oError = KORTOVReadError(_read.back(), iBytes);
  return _read.back();
}

KORPointTest::Record KORPointTest::RecordOf(const KORTOVBytes& iBytes, unsigned long iTag)
{
  // Records follow their 21-byte headers: tag at 0, record length at 12.
  for (unsigned long header : KORTOVStreamLayout(iBytes).records)
    if (KORTOVReadU32(iBytes, header) == iTag)
      return {header + 21, KORTOVReadU32(iBytes, header + 12)};
  ADD_FAILURE() << "no record of tag " << iTag;
  return {};
}

std::string KORPointTest::DumpOf(const KORBaseUnknown* iObject)
{
  KORTOVOutput out;
  out.CollectString();
  KORTOVObject::GetImpl(iObject)->Dump(out);
  return out.GetString();
}
