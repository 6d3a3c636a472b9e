#include "KORTOVLogItems.h"

#include "Journal/KORTOVJournalTools.h"
#include "KORCurve.h"
#include "KORGeoFactory.h"
#include "KORGeoThrow.h"
#include "KORGeometry.h"
#include "KORListPtrKORCrvLimits.h"
#include "KORListPtrKORCurve.h"
#include "KORTOVJournalObj.h"
#include "KORTOVJournalOperator.h"
#include "KORTOVLogBook.h"
#include "KORTOVLogNames.h"
#include "KORTOVOutput.h"

#include <cstring>
#include <string>
#include <vector>

using KORTOVJournalTools::AsGeometry;
using KORTOVJournalTools::ClassNameOf;

namespace KORTOVLogNames
{
KORString LoggedName(const KORBaseUnknown* iObject)
{
  KORString name = KORTOVLogBook::GetIdFromObj(iObject);
  const KORGeometry* geometry = AsGeometry(iObject);
  if (geometry && name.GetLengthInChar() == 0)
    return KORTOVLogBook::GetPersistentId(geometry);
  return name;
}

KORString ReferenceOf(const KORGeometry* iGeometry)
{
  if (iGeometry && KORTOVLogBook::IsLogged(iGeometry))
    return LoggedName(iGeometry);
  return KORTOVLogBook::GetPersistentId(iGeometry);
}
} // namespace KORTOVLogNames

using KORTOVLogNames::LoggedName;
using KORTOVLogNames::Out;

namespace
{
[[noreturn]] void RaiseNoContainer() { KORGeoThrowInputError(0x2000c, "Original"); }

KORGeoFactory* ContainerOf(const KORGeometry* iGeometry)
{
  KORGeoFactory* container = iGeometry ? iGeometry->GetContainer() : nullptr;
  if (!container)
    RaiseNoContainer();
  return container;
}

// A body, a factory or any other object: a variable of its class, registered under its name.
KORString DeclareObject(const KORBaseUnknown* iObject)
{
  const bool factory = dynamic_cast<const KORGeoFactory*>(iObject) != nullptr;
  const KORString name = KORTOVLogBook::GetTemporaryId(factory ? "Fact" : "Obj");
  KORTOVLogBook::StoreRef(iObject, name);
  Out() << "    " << ClassNameOf(iObject) << " * " << name << ";" << "\n";
  return name;
}

// A geometry without label: found again in its container by its persistent tag.
KORString DeclareThroughContainer(const KORGeometry* iGeometry, const KORString& iName)
{
  const char* className = ClassNameOf(iGeometry);
  Out() << "    " << className << " * " << iName << ";" << "\n";
  KORTOVLogBook::StoreRef(iGeometry, iName);
  const KORString container = KORTOVInitItem(ContainerOf(iGeometry), nullptr);
  Out() << "    " << iName << " = (" << className << "*)" << container << "->FindObjectFromTag("
        << iGeometry->GetPersistentTag() << ");" << "\n";
  return iName;
}

// Declares a label and the labels of its history; its variable name.
KORString DeclareLabel(const KORTOVJournalObj* iLabel)
{
  const KORString name = KORTOVLogBook::GetTemporaryId("Journ");
  const KORString body = KORTOVInitItem(iLabel->GetBody(), nullptr);
  const E_Operators kind = static_cast<E_Operators>(iLabel->GetOperatorType());
  const KORString kindText = KORTOVInitItem(kind);
  const KORString natureText = KORTOVInitItem(kind, iLabel->GetNature());
  std::string history = "NULL";
  if (iLabel->GetFromList().Size() > 0)
  {
    const KORString list = KORTOVLogBook::GetTemporaryId("From");
    Out() << "    KORLISTP(KORTOVJournalObj) " << list << ";" << "\n";
    for (KORTOVJournalObj* member : iLabel->GetFromList())
    {
      if (!member)
        continue;
      const KORString memberName = DeclareLabel(member);
      Out() << "    " << list << ".Append( &" << memberName << ");" << "\n";
    }
    history = "&" + list.GetText();
  }
  const char* operatorName = iLabel->GetOperatorName() ? iLabel->GetOperatorName() : "";
  const KORTOVJournalOperator* tag = KORTOVJournalOperator::_TheTag;
  const bool tagLabel = tag && tag->GetName() && std::strcmp(tag->GetName(), operatorName) == 0;
  KORTOVOutput& out = Out();
  out << "    KORTOVJournalObj " << name << "(\"";
  if (tagLabel)
  {
    out << KORTOVLogBook::EscapeText(operatorName) << "\", " << kindText << ", " << natureText << ", NULL, " << history
        << ");" << "\n";
    return name;
  }
  out << KORTOVLogBook::EscapeText((std::string(KORTOVLogBook::ReplayString) + operatorName).c_str()) << "\", "
      << kindText << ", " << natureText << ", " << body << ", " << history << ");" << "\n";
  return name;
}

// A labelled geometry: found again, with the other objects of its label, where the label says.
KORString DeclareThroughLabel(const KORGeometry* iGeometry, const KORString& iName, const KORString& iList,
                              const KORBaseUnknown* iWhere)
{
  KORTOVJournalObj* label = GetJournalObj(iGeometry);
  Out() << "    KORLISTP(KORGeometry) " << iList << ";" << "\n";
  const KORString labelName = DeclareLabel(label);
  KORString searched;
  KORListPtrKORGeometry found;
  for (const KORBaseUnknown* candidate : {iWhere, static_cast<const KORBaseUnknown*>(label->GetBody())})
  {
    if (!candidate || found.Size() > 0)
      continue;
    searched = KORTOVInitItem(candidate, nullptr);
    found = GetObjectFromEtiquette(label, candidate);
  }
  if (found.Size() == 0)
  {
    const KORGeoFactory* container = ContainerOf(iGeometry);
    searched = KORTOVInitItem(container, nullptr);
    found = GetObjectFromEtiquette(label, container);
  }
  Out() << "    " << iList << "= GetObjectFromEtiquette(&" << labelName << "," << searched << ");" << "\n";
  struct Declared
  {
    const KORGeometry* object;
    int rank;
    KORString name;
  };
  std::vector<Declared> declared;
  for (int rank = 1; rank <= found.Size(); ++rank)
  {
    const KORGeometry* object = found[rank];
    if (!object || KORTOVLogBook::IsLogged(object))
      continue;
    const KORString name = KORTOVLogBook::GetPersistentId(object);
    Out() << "    " << ClassNameOf(object) << " * " << name << "=NULL;" << "\n";
    KORTOVLogBook::StoreRef(object, name);
    declared.push_back({object, rank, name});
  }
  // Not among the objects found: still declared, so that the program names no undeclared variable.
  if (!KORTOVLogBook::IsLogged(iGeometry))
  {
    Out() << "    " << ClassNameOf(iGeometry) << " * " << iName << "=NULL;" << "\n";
    KORTOVLogBook::StoreRef(iGeometry, iName);
  }
  const KORString result = KORTOVLogBook::IsLogged(iGeometry) ? LoggedName(iGeometry) : iName;
  KORTOVOutput& out = Out();
  out << "    if (" << iList << ".Size()>=" << found.Size() << ")" << "\n" << "    {" << "\n";
  // Each object is read at its own rank in the list found.
  for (const Declared& object : declared)
    out << "      " << object.name << " = (" << ClassNameOf(object.object) << "*)" << iList << "[" << object.rank
        << "];" << "\n";
  out << "    }" << "\n" << "    else" << "\n" << "    {" << "\n";
  out << "      tovout << \" Gros probleme pour" << KORTOVLogBook::EscapeText(result) << "\"<<tovendl;" << "\n";
  out << "    }" << "\n";
  return result;
}

const char* UnsignedType(const std::string& iType)
{
  if (iType == "ulong")
    return "    unsigned long ";
  if (iType == "ushort")
    return "    unsigned short ";
  if (iType == "uint")
    return "    unsigned int ";
  return nullptr;
}
} // namespace

KORString KORTOVDeclarItem(const char* iType)
{
  const std::string type = iType ? iType : "";
  const KORString name = KORTOVLogBook::GetTemporaryId(type == "KORGeoFactory" ? "Factory" : "var");
  KORTOVOutput& out = Out();
  if (type == "long" || type == "short" || type == "int" || type == "float" || type == "double" || type == "char")
    out << "    " << type << " " << name << " ;" << "\n";
  else if (const char* unsignedType = UnsignedType(type))
    out << unsignedType << name << " ;" << "\n";
  else if (type == "string")
    out << "    char * " << name << " ;" << "\n";
  else
    out << "    " << type << " * " << name << " ;" << "\n";
  return name;
}

KORString KORTOVStoreItem(KORBaseUnknown* iObject, const KORString& iName)
{
  if (!iObject)
    return "NULL";
  KORString result = iName;
  const KORGeometry* geometry = AsGeometry(iObject);
  if (KORTOVLogBook::IsLogged(iObject))
  {
    result = LoggedName(iObject);
  }
  else if (geometry)
  {
    result = KORTOVLogBook::GetPersistentId(geometry);
    KORTOVLogBook::StoreRef(geometry, result);
    const char* className = ClassNameOf(geometry);
    Out() << "    " << className << " * " << result << " = (" << className << " *) " << iName << ";" << "\n";
  }
  else
  {
    KORTOVLogBook::StoreRef(iObject, iName);
  }
  Out().flush();
  return result;
}

KORString KORTOVInitItem(const KORBaseUnknown* iObject, const KORBaseUnknown* iWhere)
{
  if (!iObject)
    return "NULL";
  if (KORTOVLogBook::IsLogged(iObject))
    return LoggedName(iObject);
  const KORGeometry* geometry = AsGeometry(iObject);
  if (!geometry)
    return DeclareObject(iObject);
  const KORString name = KORTOVLogBook::GetPersistentId(geometry);
  const KORString list = KORTOVLogBook::GetTemporaryId("ListOfGeom");
  if (!GetJournalObj(geometry))
    return DeclareThroughContainer(geometry, name);
  return DeclareThroughLabel(geometry, name, list, iWhere);
}

KORString KORTOVInitJournalItem(const KORBaseUnknown* iObject)
{
  const KORGeometry* geometry = AsGeometry(iObject);
  if (geometry && !GetJournalObj(geometry))
    GiveJournalObj(const_cast<KORGeometry*>(geometry));
  return KORTOVInitItem(iObject, nullptr);
}

KORString KORTOVInitItem(const KORGeometry** iArray, long iCount, const char* iType)
{
  if (!iArray)
    return "";
  const char* type = iType ? iType : "KORGeometry";
  const KORString name = KORTOVLogBook::GetTemporaryId("tabvar");
  Out() << "    " << type << " * " << name << "[" << iCount << "];" << "\n";
  if (iCount > 0)
    KORTOVInitItem(ContainerOf(iArray[0]), nullptr);
  for (long i = 0; i < iCount; ++i)
  {
    const KORString element = KORTOVInitItem(iArray[i], nullptr);
    Out() << "    " << name << "[" << i << "] = (" << type << "*)" << element << ";" << "\n";
  }
  return name;
}

KORString KORTOVInitItem(const KORListPtrKORCurve& iCurves)
{
  const KORString name = KORTOVLogBook::GetTemporaryId("var");
  Out() << "    KORLISTP(KORCurve) " << name << ";" << "\n";
  for (KORCurve* curve : iCurves)
  {
    const KORString element = KORTOVInitItem(curve, nullptr);
    Out() << "    " << name << ".Append(" << element << ");" << "\n";
  }
  return name;
}

KORString KORTOVInitJournalItem(const KORListPtrKORCurve& iCurves)
{
  for (KORCurve* curve : iCurves)
    KORTOVInitJournalItem(curve);
  return KORTOVInitItem(iCurves);
}

KORString KORTOVInitItem(E_Operators iKind) { return KORTOVJournalOperator::GetKindReplayText(iKind); }

KORString KORTOVInitItem(E_Operators iKind, int iNature)
{
  return KORTOVJournalOperator::GetNatureReplayText(iKind, iNature);
}
