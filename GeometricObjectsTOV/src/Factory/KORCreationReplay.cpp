#include "KORCreationReplay.h"

#include "E_Operators.h"
#include "KORGeoFactory.h"
#include "KORGeometry.h"
#include "KORTOVJournalObj.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVLogBook.h"
#include "KORTOVLogItems.h"
#include "KORTOVOutput.h"

bool KORCreationReplay::IsWanted() { return KORTOVLogBook::GetStatus() == 0; }

KORString KORCreationReplay::FactoryName(const KORGeometry* iResult)
{
  // The container that persistent names of the created objects refer to.
  return KORTOVInitItem(iResult->GetContainer(), nullptr);
}

void KORCreationReplay::WriteStandardBlock(KORBaseUnknown* iBody, KORGeometry* iResult, const char* iKind,
                                           const char* iInterface, const std::function<void()>& iDeclare,
                                           const char* iArguments)
{
  Block block;
  block.kind = iKind;
  block.interfaceName = iInterface;
  block.declare = iDeclare;
  block.call = [&](KORTOVOutput& ioOut) { ioOut << "Create" << iKind << "(" << iArguments << ");"; };
  Write(iBody, iResult, block);
}

void KORCreationReplay::Write(KORBaseUnknown* iBody, KORGeometry* iResult, const Block& iBlock)
{
  if (!IsWanted() || !iResult)
    return;
  KORTOVOutput& out = KORTOVLogBook::GetStream();
  out << "// " << iBlock.kind << " Creation " << "\n";
  // The factory is declared first, so that the new object's name carries the factory's.
  const KORString factory = FactoryName(iResult);
  if (iBlock.afterFactory)
    iBlock.afterFactory();
  const KORString id = KORTOVLogBook::GetPersistentId(iResult);
  KORTOVLogBook::StoreRef(iResult, nullptr);
  out << "  " << iBlock.interfaceName << " *" << id.CastToCharPtr() << ";\n  {" << "\n";
  if (iBlock.declare)
    iBlock.declare();
  out << "    " << id.CastToCharPtr() << " = " << factory.CastToCharPtr() << "->";
  iBlock.call(out);
  out << "\n";

  const KORString journal = KORTOVLogBook::GetTemporaryId("Journ");
  const KORString op = KORTOVJournalOperator::GetOperatorId(FACTO);
  {
    KORTOVJournalObj label(op, FACTO, KORTOVJournalObj::DEFAULT_NATURE, iBody, nullptr, iResult);
    SetJournalObj(&label, iResult);
  }
  out << "    KORTOVJournalObj " << journal.CastToCharPtr() << " (\"" << KORTOVLogBook::ReplayString
      << op.CastToCharPtr() << "\", FACTO, KORTOVJournalObj::DEFAULT_NATURE, " << factory.CastToCharPtr()
      << ",NULL, " << id.CastToCharPtr() << ");" << "\n";
  out << "    SetJournalObj(&" << journal.CastToCharPtr() << ", " << id.CastToCharPtr() << iBlock.journalEnding
      << iBlock.closing;
  out.flush();
}
