#include "KORBrpLocationConversions.h"

#include "KORBrpGraph.h"
#include "KORBrpHost.h"
#include "KORBrpLocation.h"
#include "KORBrpOStream.h"
#include "KORBrpOctetEncoders.h"
#include "KORBrpOctetIO.h"
#include "KORBrpTraces.h"
#include "KORIContainer.h"
#include "KORIJournalingSpec.h"
#include "KORILinkableObject.h"
#include "KORISpecObject.h"
#include "KORListPtrKORNamingReference.h"
#include "KORNamingAtom.h"
#include "KORNamingEtiquette.h"

#include <cstdlib>
#include <cstring>
#include <string>

const char* const KORBrpNodeSeparator = ">";
const char* const KORBrpInfoSeparatorOpen = "[";
const char* const KORBrpInfoSeparatorClose = "]";
const char* const KORBrpDieze = "#";
const char* const KORBrpFathersSeparator = "|";

namespace
{
// The atoms every reference of a label shares, made on first use.
KORNamingAtom* KORBrpAtom()
{
  static KORNamingAtom* atom = new KORNamingAtom(KORUnicodeString("Brp"));
  return atom;
}

KORNamingAtom* KORBrpEmptyAtom()
{
  static KORNamingAtom* atom = new KORNamingAtom(KORUnicodeString(""));
  return atom;
}

void KORBrpReleaseAll(KORListPtrKORNamingReference& ioReferences)
{
  for (KORNamingReference* reference : ioReferences)
  {
    if (reference)
      reference->Release();
  }
  ioReferences.RemoveAll();
}

std::string KORBrpPrintable(const KORNamingAtom* iAtom)
{
  return iAtom && iAtom->GetPrintableName() ? iAtom->GetPrintableName()->GetText().GetText() : std::string();
}

// The host's tagged identifier of a 4-octet spec id.
_SEQUENCE_octet KORBrpTaggedId(const _SEQUENCE_octet& iSpecId)
{
  unsigned char tagged[5] = {9, 0, 0, 0, 0};
  std::memcpy(tagged + 1, KORBrpOctetData(iSpecId), 4);
  _SEQUENCE_octet identifier;
  KORBrpOctetAssign(identifier, tagged, 5);
  return identifier;
}

// The octets after the tag of a feature's identifier, or empty.
_SEQUENCE_octet KORBrpFeatureSpecId(KORBaseUnknown* iFeature)
{
  _SEQUENCE_octet identifier;
  bool uuid = false;
  _SEQUENCE_octet specId;
  if (KORBrpGetIdentifier(iFeature, identifier, uuid) && KORBrpOctetCount(identifier) >= 5)
    KORBrpOctetAssign(specId, KORBrpOctetData(identifier) + 1, 4);
  return specId;
}

// Pieces split at a separator at bracket depth 0, up to the first empty one.
std::vector<std::string> KORBrpPieces(const KORUnicodeString& iText, const char* iSeparator)
{
  std::vector<std::string> pieces;
  KORUnicodeString rest = iText;
  while (rest.GetLengthInByte() > 0)
  {
    const KORUnicodeString piece = KORBrpGetSubString(rest, KORUnicodeString(iSeparator));
    if (piece.GetLengthInByte() == 0)
      break;
    pieces.push_back(piece.GetText());
  }
  return pieces;
}
} // namespace

KORNamingReference* KORBrpLocation::GetNamingReference(const KORINamingContext_var& iContext) const
{
  if (!iContext)
    return nullptr;
  KORListPtrKORNamingReference arguments;
  if (IsAModification())
  {
    if (GetNbParents() == 0)
      return nullptr;
    if (GetNbParents() == 1)
      return GetParent(1) ? GetParent(1)->GetNamingReference(iContext) : nullptr;
    KORListPtrKORNamingReference parents;
    for (int i = 1; i <= GetNbParents(); ++i)
    {
      if (KORNamingReference* parent = GetParent(i) ? GetParent(i)->GetNamingReference(iContext) : nullptr)
        parents.Append(parent);
    }
    arguments.Append(new KORNamingEtiquette(KORBrpEmptyAtom(), parents));
    KORBrpReleaseAll(parents);
  }
  else
  {
    arguments.Append(new KORNamingAtom(KORBrpLocGetSpecName(_specId, iContext)));
    const KORUnicodeString nameText = KORBrpLocGetNameName(_name);
    if (GetNbIdentifiers() > 0)
    {
      KORListPtrKORNamingReference identifiers;
      for (int i = 1; i <= GetNbIdentifiers(); ++i)
      {
        if (KORNamingReference* identifier = GetIdentifier(i) ? GetIdentifier(i)->GetNamingReference(iContext) : nullptr)
          identifiers.Append(identifier);
      }
      auto* type = new KORNamingAtom(nameText);
      arguments.Append(new KORNamingEtiquette(type, identifiers));
      type->Release();
      KORBrpReleaseAll(identifiers);
    }
    else if (nameText.GetLengthInByte() > 0)
      arguments.Append(new KORNamingAtom(nameText));
  }
  auto* reference = new KORNamingEtiquette(KORBrpAtom(), arguments);
  KORBrpReleaseAll(arguments);
  return reference;
}

KORBrpLocation* KORBrpLocation::BuildFromReference(KORNamingReference* iReference, const KORINamingContext_var& iContext)
{
  if (!iReference || !iReference->IsAKindOf("KORNamingEtiquette"))
    return nullptr;
  auto* etiquette = static_cast<KORNamingEtiquette*>(iReference);
  if (KORBrpPrintable(etiquette->GetType()) != "Brp" || etiquette->GetNumberOfArguments() < 1)
    return nullptr;
  KORListPtrKORNamingReference* arguments = etiquette->GetArgument();
  KORNamingReference* first = (*arguments)[1];
  KORBrpLocation* label = nullptr;
  if (first && first->IsAKindOf("KORNamingEtiquette"))
  {
    // The form this library writes for several parents: one etiquette of empty type holding them.
    auto* group = static_cast<KORNamingEtiquette*>(first);
    const bool written = arguments->Size() == 1 && KORBrpPrintable(group->GetType()).empty();
    KORListPtrKORNamingReference* parents = written ? group->GetArgument() : new KORListPtrKORNamingReference(*arguments);
    if (parents->Size() >= 2)
    {
      label = new KORBrpLocation();
      label->SetModification();
      for (KORNamingReference* parent : *parents)
      {
        if (KORBrpLocation* read = BuildFromReference(parent, iContext))
          label->Aggregate(read);
      }
    }
    delete parents;
  }
  else if (first && first->IsAKindOf("KORNamingAtom"))
  {
    const std::string feature = KORBrpPrintable(static_cast<KORNamingAtom*>(first));
    if (!feature.empty())
    {
      label = new KORBrpLocation();
      label->SetCreatingSpecId(KORBrpLocGetSpecId(KORUnicodeString(feature), iContext));
      KORNamingReference* second = (*arguments)[2];
      if (second && second->IsAKindOf("KORNamingAtom"))
        label->SetName(KORBrpLocGetNameId(KORUnicodeString(KORBrpPrintable(static_cast<KORNamingAtom*>(second)))));
      else if (second && second->IsAKindOf("KORNamingEtiquette"))
      {
        auto* named = static_cast<KORNamingEtiquette*>(second);
        label->SetName(KORBrpLocGetNameId(KORUnicodeString(KORBrpPrintable(named->GetType()))));
        KORListPtrKORNamingReference* identifiers = named->GetArgument();
        for (KORNamingReference* identifier : *identifiers)
        {
          if (KORBrpLocation* read = BuildFromReference(identifier, iContext))
            label->Aggregate(read);
        }
        delete identifiers;
      }
    }
  }
  delete arguments;
  return label;
}

KORUnicodeString KORBrpLocGetSpecName(const _SEQUENCE_octet& iSpecId, const KORINamingContext_var& iContext)
{
  if (KORBrpOctetCount(iSpecId) != 4 || !iContext)
    return KORUnicodeString();
  const _SEQUENCE_octet identifier = KORBrpTaggedId(iSpecId);
  KORUnicodeString name;
  if (KORBaseUnknown* spec = iContext->GetObject_B(identifier, nullptr, "KORIJournalingSpec"))
  {
    name = static_cast<KORIJournalingSpec*>(spec)->GetName();
    spec->Release();
    return name;
  }
  if (KORBaseUnknown* spec = iContext->GetObject_B(identifier, nullptr, "KORISpecObject"))
  {
    name = static_cast<KORISpecObject*>(spec)->GetName();
    spec->Release();
  }
  return name;
}

_SEQUENCE_octet KORBrpLocGetSpecId(const KORUnicodeString& iName, const KORINamingContext_var& iContext)
{
  _SEQUENCE_octet specId;
  const unsigned char zeros[4] = {0, 0, 0, 0};
  KORBrpOctetAssign(specId, zeros, 4);
  KORIContainer_var container(iContext.GetPointer());
  if (!container)
    return specId;
  KORListValKORBaseUnknown_var members;
  container->ListMembersHere("KORIJournalingSpec", members);
  for (const KORBaseUnknown_var& member : members)
  {
    KORIJournalingSpec_var spec(member.GetPointer());
    if (spec && spec->GetName() == iName)
      return KORBrpFeatureSpecId(member.GetPointer());
  }
  members.RemoveAll();
  container->ListMembersHere("KORISpecObject", members);
  for (const KORBaseUnknown_var& member : members)
  {
    KORISpecObject_var spec(member.GetPointer());
    if (spec && spec->GetName() == iName)
      return KORBrpFeatureSpecId(member.GetPointer());
  }
  return specId;
}

KORUnicodeString KORBrpLocGetNameName(const _SEQUENCE_octet& iName)
{
  if (KORBrpOctetCount(iName) == 0)
    return KORUnicodeString();
  KORString text;
  if (KORBrpRead(iName, text) == 0)
    return KORUnicodeString(text.GetText());
  KORRawCollint list;
  if (KORBrpRead(iName, list) != 0)
    return KORUnicodeString();
  if (list.Size() == 0)
    return KORUnicodeString("0x");
  if (list.Size() == 1)
    return KORUnicodeString(std::to_string(list[1]));
  std::string joined = "[";
  for (int i = 1; i <= list.Size(); ++i)
    joined += (i > 1 ? "," : "") + std::to_string(list[i]);
  return KORUnicodeString(joined + "]");
}

_SEQUENCE_octet KORBrpLocGetNameId(const KORUnicodeString& iText)
{
  const std::string& text = iText.GetText();
  if (text.rfind("0xhex", 0) == 0)
  {
    std::vector<unsigned char> bytes;
    for (const std::string& piece : KORBrpPieces(KORUnicodeString(text.substr(5)), "hex"))
    {
      const unsigned int value = static_cast<unsigned int>(std::strtoul(piece.c_str(), nullptr, 10));
      const unsigned char* octets = reinterpret_cast<const unsigned char*>(&value);
      bytes.insert(bytes.end(), octets, octets + 4);
    }
    return KORBrpMakeOctets(bytes);
  }
  if (!text.empty() && text[0] == '[')
  {
    KORUnicodeString rest = iText;
    const KORUnicodeString content = KORBrpGetSubString(rest, KORUnicodeString("["), KORUnicodeString("]"));
    KORRawCollint list;
    for (const std::string& piece : KORBrpPieces(content, ","))
      list.Append(static_cast<int>(std::strtol(piece.c_str(), nullptr, 10)));
    return KORBrpWrite(list);
  }
  if (text.empty())
    return _SEQUENCE_octet();
  return KORBrpWrite(KORString(text));
}

KORUnicodeString KORBrpGetSubString(KORUnicodeString& ioText, const KORUnicodeString& iSeparator)
{
  const std::string text = ioText.GetText();
  const std::string& separator = iSeparator.GetText();
  int depth = 0;
  for (size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] == '[')
      ++depth;
    else if (text[i] == ']')
      --depth;
    if (depth <= 0 && !separator.empty() && text.compare(i, separator.size(), separator) == 0)
    {
      ioText = KORUnicodeString(text.substr(i + separator.size()));
      return KORUnicodeString(text.substr(0, i));
    }
  }
  ioText = KORUnicodeString();
  return KORUnicodeString(text);
}

KORUnicodeString KORBrpGetSubString(KORUnicodeString& ioText, const KORUnicodeString& iOpen, const KORUnicodeString& iClose)
{
  const std::string text = ioText.GetText();
  const std::string& open = iOpen.GetText();
  const std::string& close = iClose.GetText();
  if (open.empty() || close.empty() || text.compare(0, open.size(), open) != 0)
    return KORUnicodeString();
  int depth = 1;
  for (size_t i = 1; i < text.size(); ++i)
  {
    if (text.compare(i, open.size(), open) == 0)
      ++depth;
    else if (text.compare(i, close.size(), close) == 0 && --depth == 0)
    {
      ioText = KORUnicodeString(text.substr(i + close.size()));
      return KORUnicodeString(text.substr(open.size(), i - open.size()));
    }
  }
  // No closing text: all after the opening one.
  ioText = KORUnicodeString();
  return KORUnicodeString(text.substr(open.size()));
}

void KORBrpGraph::CutEtiquette(const KORString& iText, KORListValKORString& oParts)
{
  const std::string& text = iText.GetText();
  if (KORBrpTraces::On)
  {
    KORBrpTraces::Decale();
    *KORBrpTraces::Output << "   original = " << text.c_str() << brpEndl;
  }
  auto append = [&](const std::string& iPart) {
    oParts.Append(KORString(iPart));
    if (KORBrpTraces::On)
    {
      KORBrpTraces::Decale();
      *KORBrpTraces::Output << "   -> " << iPart.c_str() << brpEndl;
    }
  };
  if (text.empty())
    return;
  size_t start = 0;
  int balance = 0;
  for (size_t i = 0; i < text.size(); ++i)
  {
    if (text[i] == '[')
      ++balance;
    else if (text[i] == ']')
      --balance;
    else if (text[i] == '>' && i >= 1 && balance == 0)
    {
      append(text.substr(start, i - start));
      start = i + 1;
    }
  }
  append(text.substr(start));
}

KORBrpLocation* CreateFromOldEtiquette(const KORString& iText)
{
  KORListValKORString parts;
  KORBrpGraph::CutEtiquette(iText, parts);
  if (parts.Size() == 0)
    return nullptr;
  const std::string first = parts[1].GetText();
  size_t digits = 1;
  while (digits < first.size() && first[digits] >= '0' && first[digits] <= '9')
    ++digits;
  const long feature = first.size() > 1 ? std::strtol(first.substr(1, digits - 1).c_str(), nullptr, 10) : 0;
  auto* label = new KORBrpLocation();
  label->SetCreatingSpecId(KORBrpWrite(feature));
  if (digits < first.size())
    label->SetName(KORBrpWrite(KORString(first.substr(digits))));
  return label;
}

KORString CreateOldEtiquetteFromLoc(const KORBrpLocation* iLabel)
{
  // A modification has no old-style form.
  if (!iLabel || !iLabel->IsAnIdentity())
    return KORString();
  long feature = 0;
  KORBrpRead(*iLabel->GetCreatingSpecId(), feature);
  KORString name;
  KORBrpRead(*iLabel->GetName(), name);
  return KORString(std::string(KORBrpDieze) + std::to_string(feature) + name.GetText());
}
