// Self-check of the container stream: write, read back into a new container, compare the dumps.

#include "KORTOVContainer.h"

#include "KORError.h"
#include "KORRootContainerTOV.h"
#include "KORTOVDebug.h"
#include "KORTOVOutput.h"
#include "KORTOVStream.h"
#include "Persistence/KORTOVStreamRecords.h"

#include <cstring>
#include <string>

namespace
{
constexpr const char* CheckReportRule = "************************************************* ";

// Dumps leave sizes and reference counts out while a comparison runs.
class TestEnvironmentOutput
{
public:
  TestEnvironmentOutput() : _previous(KORTOVDebug::XotStreamOn) { KORTOVDebug::SetXotStream(1); }
  ~TestEnvironmentOutput() { KORTOVDebug::SetXotStream(_previous); }
  TestEnvironmentOutput(const TestEnvironmentOutput&) = delete;
  TestEnvironmentOutput& operator=(const TestEnvironmentOutput&) = delete;

private:
  int _previous;
};

// KORMK_CHECK_STREAM is off while a check writes and reads, so that the check does not check itself.
class CheckStreamOff
{
public:
  CheckStreamOff() : _saved(KORTOVStreamRecords::CheckStreamSwitch()) { KORTOVStreamRecords::CheckStreamSwitch() = 0; }
  ~CheckStreamOff() { KORTOVStreamRecords::CheckStreamSwitch() = _saved; }
  CheckStreamOff(const CheckStreamOff&) = delete;
  CheckStreamOff& operator=(const CheckStreamOff&) = delete;

private:
  int _saved;
};

// The container read by a check, emptied and destroyed with the check.
class ReadBackContainer
{
public:
  ReadBackContainer() : _root(new KORRootContainerTOV(KORTOVImplicit)) {}
  ~ReadBackContainer()
  {
    _root->RemoveAll();
    if (KORBaseUnknown* itf = _root->GetInterface())
      itf->Release();
    else
      _root->Release();
  }
  ReadBackContainer(const ReadBackContainer&) = delete;
  ReadBackContainer& operator=(const ReadBackContainer&) = delete;

  KORRootContainerTOV* operator->() const { return _root; }
  KORRootContainerTOV* Get() const { return _root; }

private:
  KORRootContainerTOV* _root;
};

// The dump of one object; a container dumps as an object (its ring is compared object by object).
std::string DumpOf(const KORTOVObject& iObject)
{
  KORTOVOutput text;
  text.CollectString();
  if (iObject.IsContainer())
    iObject.KORTOVObject::DumpElem(text);
  else
    iObject.DumpElem(text);
  return text.GetString();
}

int SignOfComparison(const std::string& iBefore, const std::string& iAfter)
{
  const std::size_t common = iBefore.size() < iAfter.size() ? iBefore.size() : iAfter.size();
  const int compared = std::memcmp(iBefore.data(), iAfter.data(), common);
  return compared < 0 ? -1 : (compared > 0 ? 1 : 0);
}

KORTOVObject* NextInRing(const KORTOVContainer& iContainer, KORTOVObject* iObject)
{
  KORTOVObject* next = iObject->Next();
  return next == iContainer.GetFirstInternal() ? nullptr : next;
}

// Compares the dumps of one pair; returns 1 for a difference.
int ComparePair(const KORTOVObject& iBefore, const KORTOVObject& iAfter, int iPair, unsigned long long& ioBytes)
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  std::string before;
  std::string after;
  try
  {
    before = DumpOf(iBefore);
    after = DumpOf(iAfter);
  }
  catch (const KORError&)
  {
    out << CheckReportRule << KORTOVOutput::endl;
    out << "***KO KORTOVContainer::Diff, KORError::Throw " << KORTOVOutput::endl;
    out << "***KO    on " << iPair << " th element of container " << KORTOVOutput::endl;
    out << CheckReportRule << KORTOVOutput::endl;
    return 1;
  }
  if (before == after)
  {
    if (KORTOVStreamRecords::CheckStreamSwitch() == 2)
      out << before;
    ioBytes += before.size();
    return 0;
  }
  out << CheckReportRule << KORTOVOutput::endl;
  out << "***KO KORTOVContainer::Diff, different DumpElem " << KORTOVOutput::endl;
  out << "***KO    on " << iPair << " th element of container " << KORTOVOutput::endl;
  out << "***KO    Size of DumpElem: " << static_cast<unsigned long>(before.size()) << " before, "
      << static_cast<unsigned long>(after.size()) << " after. " << KORTOVOutput::endl;
  out << "***KO    first caracter difference on " << SignOfComparison(before, after) << KORTOVOutput::endl;
  out << CheckReportRule << KORTOVOutput::endl;
  out << before << after;
  return 1;
}
} // namespace

int KORTOVContainer::CheckStream(const KORTOVVersionDefinition* iVersion)
{
  KORTOVOutput& out = KORTOVOutput::_std_out;
  out << "--> KORTOVContainer::CheckStream " << KORTOVOutput::endl;
  int differences = 0;
  try
  {
    ReadBackContainer copy;
    {
      const CheckStreamOff off;
      const long objects = GetObjectsCount();
      KORTOVStream stream(static_cast<unsigned long>(objects > 0 ? objects : 0) * KORTOVStreamRecords::BytesPerObject);
      WriteFile(stream, iVersion, KORTOVWriteAll);
      stream.Reset();
      copy->ReadFile(stream, nullptr);
    }
    differences = Diff(copy.Get());
  }
  catch (...)
  {
    out << "<** KORTOVContainer::CheckStream() (exception thrown) " << KORTOVOutput::endl;
    throw;
  }
  out << "<-- KORTOVContainer::CheckStream() completed " << KORTOVOutput::endl;
  return differences;
}

int KORTOVContainer::Diff(KORTOVContainer* iOther)
{
  const TestEnvironmentOutput xot;
  KORTOVOutput& out = KORTOVOutput::_std_out;
  unsigned long long bytes = 0;
  int pairs = 1;
  int differences = iOther ? ComparePair(*this, *iOther, pairs, bytes) : 1;
  KORTOVObject* before = _head;
  KORTOVObject* after = iOther ? iOther->_head : nullptr;
  while (before && after)
  {
    differences += ComparePair(*before, *after, ++pairs, bytes);
    before = NextInRing(*this, before);
    after = NextInRing(*iOther, after);
  }
  if (before || after)
  {
    out << CheckReportRule << KORTOVOutput::endl;
    out << "***KO KORTOVContainer::Diff, different Size " << KORTOVOutput::endl;
    out << "***KO   Number of objects saved : " << pairs << KORTOVOutput::endl;
    out << (before ? "***KO some objects have been lost at saved"
                   : "***KO much more objects have been saved than expected ")
        << KORTOVOutput::endl;
    out << CheckReportRule << KORTOVOutput::endl;
    ++differences;
  }
  out << " <--  Container::Diff ";
  if (differences)
    out << "**** KO=" << differences;
  else
    out << " no differences found ";
  out << " on " << pairs << " objects saved"
      << " with " << bytes << " bytes compared " << KORTOVOutput::endl;
  return differences;
}
