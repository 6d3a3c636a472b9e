#include "KORBrpLocation.h"

#include "KORBrpOStream.h"
#include "KORBrpOctetEncoders.h"
#include "KORBrpOctetIO.h"

#include <algorithm>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{
constexpr unsigned char kBrpMagic[4] = {0x45, 0x62, 0x72, 0x50};
constexpr unsigned char kBrpIdentityKind = 'E';
constexpr unsigned char kBrpModificationKind = 'S';
} // namespace

void KORBrpLocationRoot::Erase()
{
  if (!_owner)
    delete this;
}

KORBrpLocation::KORBrpLocation() = default;

// Trees are copied, written and deleted with explicit stacks: a label read from bytes may be as deep
// as its bytes allow.
KORBrpLocation::KORBrpLocation(const KORBrpLocation& iOther) : KORBrpLocationRoot(iOther)
{
  *this = iOther;
}

KORBrpLocation& KORBrpLocation::operator=(const KORBrpLocation& iOther)
{
  if (this == &iOther)
    return *this;
  Clear();
  std::vector<std::pair<KORBrpLocation*, const KORBrpLocation*>> pending{{this, &iOther}};
  while (!pending.empty())
  {
    auto [target, source] = pending.back();
    pending.pop_back();
    target->_kind = source->_kind;
    target->_broken = source->_broken;
    target->_specId = source->_specId;
    target->_name = source->_name;
    for (KORBrpLocation* sub : source->_subLabels)
    {
      if (!sub)
        continue;
      auto* copy = new KORBrpLocation();
      target->Aggregate(copy);
      pending.emplace_back(copy, sub);
    }
  }
  return *this;
}

namespace
{
// Moves the sub-labels a label owns into the pending list, each once.
void KORBrpTakeOwned(KORListPtrKORBrpLocation& ioSubLabels, const KORBrpLocationRoot* iOwner,
                     std::vector<KORBrpLocation*>& ioPending)
{
  const size_t start = ioPending.size();
  std::unordered_set<KORBrpLocation*> seen;
  const bool large = ioSubLabels.Size() > 8;
  for (KORBrpLocation* sub : ioSubLabels)
  {
    if (!sub || sub->GetOwner() != iOwner)
      continue;
    const bool repeated = large ? !seen.insert(sub).second
                                : std::find(ioPending.begin() + start, ioPending.end(), sub) != ioPending.end();
    if (!repeated)
      ioPending.push_back(sub);
  }
  ioSubLabels.RemoveAll();
}
} // namespace

KORBrpLocation::~KORBrpLocation()
{
  std::vector<KORBrpLocation*> pending;
  KORBrpTakeOwned(_subLabels, this, pending);
  while (!pending.empty())
  {
    KORBrpLocation* label = pending.back();
    pending.pop_back();
    KORBrpTakeOwned(label->_subLabels, label, pending);
    delete label;
  }
}

void KORBrpLocation::Clear()
{
  _broken = 0;
  _specId = _SEQUENCE_octet();
  _name = _SEQUENCE_octet();
  std::vector<KORBrpLocation*> pending;
  KORBrpTakeOwned(_subLabels, this, pending);
  for (KORBrpLocation* label : pending)
    delete label;
}

void KORBrpLocation::SetModification()
{
  Clear();
  _kind = 1;
}

void KORBrpLocation::SetIdentity()
{
  Clear();
  _kind = 0;
}

int KORBrpLocation::Aggregate(KORBrpLocation* iLabel)
{
  if (!iLabel || iLabel->GetOwner())
    return 1;
  iLabel->SetOwner(this);
  _subLabels.Append(iLabel);
  return 0;
}

namespace
{
int KORBrpAddCopy(KORBrpLocation& ioLabel, const KORBrpLocation* iSub)
{
  if (!iSub)
    return 1;
  return ioLabel.Aggregate(new KORBrpLocation(*iSub));
}
} // namespace

int KORBrpLocation::GetNbParents() const { return _kind == 1 ? _subLabels.Size() : 0; }
KORBrpLocation* KORBrpLocation::GetParent(int iIndex) const { return _kind == 1 ? _subLabels[iIndex] : nullptr; }
int KORBrpLocation::GetNbIdentifiers() const { return _kind == 0 ? _subLabels.Size() : 0; }
KORBrpLocation* KORBrpLocation::GetIdentifier(int iIndex) const { return _kind == 0 ? _subLabels[iIndex] : nullptr; }

int KORBrpLocation::AddParent(const KORBrpLocation* iLabel) { return _kind == 1 ? KORBrpAddCopy(*this, iLabel) : 1; }
int KORBrpLocation::AddIdentifier(const KORBrpLocation* iLabel)
{
  return _kind == 0 ? KORBrpAddCopy(*this, iLabel) : 1;
}

int KORBrpLocation::ReplaceSubLabel(int iIndex, const KORBrpLocation* iLabel)
{
  if (!iLabel || iIndex < 1 || iIndex > _subLabels.Size())
    return 1;
  auto* copy = new KORBrpLocation(*iLabel);
  copy->SetOwner(this);
  KORBrpLocation* old = _subLabels[iIndex];
  _subLabels.RemovePosition(iIndex);
  _subLabels.InsertAt(iIndex, copy);
  if (old && old->GetOwner() == this)
    delete old;
  return 0;
}

int KORBrpLocation::RemoveSubLabel(int iIndex)
{
  if (iIndex < 1 || iIndex > _subLabels.Size())
    return 1;
  KORBrpLocation* old = _subLabels[iIndex];
  _subLabels.RemovePosition(iIndex);
  if (old && old->GetOwner() == this)
    delete old;
  return 0;
}

int KORBrpLocation::ReplaceParent(int iIndex, const KORBrpLocation* iLabel)
{
  return _kind == 1 ? ReplaceSubLabel(iIndex, iLabel) : 1;
}

int KORBrpLocation::ReplaceIdentifier(int iIndex, const KORBrpLocation* iLabel)
{
  return _kind == 0 ? ReplaceSubLabel(iIndex, iLabel) : 1;
}

int KORBrpLocation::RemoveParent(int iIndex) { return _kind == 1 ? RemoveSubLabel(iIndex) : 1; }
int KORBrpLocation::RemoveIdentifier(int iIndex) { return _kind == 0 ? RemoveSubLabel(iIndex) : 1; }

const _SEQUENCE_octet* KORBrpLocation::GetCreatingSpecId() const { return _kind == 0 ? &_specId : nullptr; }
const _SEQUENCE_octet* KORBrpLocation::GetName() const { return _kind == 0 ? &_name : nullptr; }

int KORBrpLocation::SetCreatingSpecId(const _SEQUENCE_octet& iSpecId)
{
  if (_kind != 0)
    return 1;
  _specId = iSpecId;
  return 0;
}

int KORBrpLocation::SetName(const _SEQUENCE_octet& iName)
{
  if (_kind != 0)
    return 1;
  _name = iName;
  return 0;
}

// ---- Octet form ----

_SEQUENCE_octet KORBrpLocation::GetSequence() const
{
  std::vector<unsigned char> bytes(kBrpMagic, kBrpMagic + 4);
  KORBrpPutInt(bytes, 1);
  struct Frame
  {
    const KORBrpLocation* label;
    int nested;       // the nesting flag the label is written with
    int next;         // next sub-label to write
    long lengthAt;    // where the record's length goes, -1 for a flattened modification
  };
  std::vector<Frame> stack;
  auto open = [&](const KORBrpLocation* iLabel, int iNested) {
    if (iLabel->_kind == 1 && iNested)
    {
      stack.push_back({iLabel, 1, 1, -1});
      return;
    }
    const long at = static_cast<long>(bytes.size());
    KORBrpPutInt(bytes, 0);
    bytes.push_back(iLabel->_kind == 1 ? kBrpModificationKind : kBrpIdentityKind);
    if (iLabel->_kind == 0)
    {
      for (const _SEQUENCE_octet* field : {&iLabel->_specId, &iLabel->_name})
      {
        const std::vector<unsigned char> octets = KORBrpOctetVector(*field);
        KORBrpPutInt(bytes, static_cast<int32_t>(octets.size()));
        bytes.insert(bytes.end(), octets.begin(), octets.end());
      }
    }
    stack.push_back({iLabel, iNested, 1, at});
  };
  open(this, 0);
  while (!stack.empty())
  {
    Frame& frame = stack.back();
    if (frame.next <= frame.label->_subLabels.Size())
    {
      const KORBrpLocation* sub = frame.label->_subLabels[frame.next++];
      if (sub)
        open(sub, frame.label->_kind == 1 ? 1 : 0);
      continue;
    }
    if (frame.lengthAt >= 0)
    {
      const int32_t length = static_cast<int32_t>(bytes.size() - frame.lengthAt);
      std::vector<unsigned char> word;
      KORBrpPutInt(word, length);
      std::copy(word.begin(), word.end(), bytes.begin() + frame.lengthAt);
    }
    stack.pop_back();
  }
  return KORBrpMakeOctets(bytes);
}

namespace
{
// Reads the head of one record (length, kind, and for 'E' the feature identifier and name) of at most iAvailable
// octets; answers the octet position where the record ends, or 0 on failure.
size_t KORBrpReadHead(KORBrpOctetReader& ioReader, size_t iAvailable, KORBrpLocation& oLabel)
{
  int32_t length = 0;
  if (iAvailable < 1 || !ioReader.ReadInt(length) || length <= 0)
    return 0;
  // A record longer than what its owner has left is damaged.
  if (static_cast<size_t>(length) > iAvailable)
    return 0;
  const size_t end = ioReader.Position() - 4 + static_cast<size_t>(length);
  unsigned char kind = 0;
  if (ioReader.Position() >= end || !ioReader.ReadByte(kind))
    return 0;
  if (kind == kBrpModificationKind)
  {
    oLabel.SetModification();
    return end;
  }
  if (kind != kBrpIdentityKind)
    return 0;
  oLabel.SetIdentity();
  for (int field = 0; field < 2; ++field)
  {
    int32_t count = 0;
    if (end - ioReader.Position() < 4 || !ioReader.ReadInt(count))
      return 0;
    if (count < 0 || static_cast<size_t>(count) > end - ioReader.Position())
      return 0;
    const unsigned char* octets = ioReader.Take(static_cast<size_t>(count));
    _SEQUENCE_octet value;
    KORBrpOctetAssign(value, octets, static_cast<size_t>(count));
    if (field == 0)
      oLabel.SetCreatingSpecId(value);
    else
      oLabel.SetName(value);
  }
  return end;
}
} // namespace

KORBrpLocation* KORBrpLocation::BuildFrom(const _SEQUENCE_octet& iOctets)
{
  const size_t count = KORBrpOctetCount(iOctets);
  const unsigned char* data = KORBrpOctetData(iOctets);
  if (count <= 5 || !std::equal(kBrpMagic, kBrpMagic + 4, data) || count < 8 || KORBrpGetInt(data + 4) != 1)
    return nullptr;
  KORBrpOctetReader reader(data + 8, count - 8);
  auto* root = new KORBrpLocation();
  struct Frame
  {
    KORBrpLocation* label;
    size_t end;
  };
  std::vector<Frame> stack;
  const size_t rootEnd = KORBrpReadHead(reader, reader.Left(), *root);
  bool failed = rootEnd == 0;
  if (!failed)
    stack.push_back({root, rootEnd});
  while (!failed && !stack.empty())
  {
    Frame frame = stack.back();
    const size_t left = frame.end - reader.Position();
    if (left == 0)
    {
      stack.pop_back();
      continue;
    }
    auto* sub = new KORBrpLocation();
    frame.label->Aggregate(sub);
    const size_t end = KORBrpReadHead(reader, left, *sub);
    if (end == 0)
      failed = true;
    else
      stack.push_back({sub, end});
  }
  if (failed)
  {
    delete root;
    return nullptr;
  }
  return root;
}

KORString KORBrpLocation::GetString() const
{
  const _SEQUENCE_octet octets = GetSequence();
  const unsigned char* data = KORBrpOctetData(octets);
  const size_t count = KORBrpOctetCount(octets);
  std::string text;
  text.reserve(2 * count);
  for (size_t i = 0; i < count; ++i)
  {
    text.push_back(static_cast<char>('A' + (data[i] >> 4)));
    text.push_back(static_cast<char>('A' + (data[i] & 0x0F)));
  }
  return KORString(text);
}

KORBrpLocation* KORBrpLocation::BuildFrom(const KORString& iText)
{
  const std::string& text = iText.GetText();
  std::vector<unsigned char> bytes;
  bytes.reserve(text.size() / 2);
  for (size_t i = 0; i + 1 < text.size(); i += 2)
  {
    const int high = static_cast<unsigned char>(text[i]) - 'A';
    const int low = static_cast<unsigned char>(text[i + 1]) - 'A';
    bytes.push_back(static_cast<unsigned char>((high * 16 + low) & 0xFF));
  }
  if (bytes.size() < 6)
    return nullptr;
  return BuildFrom(KORBrpMakeOctets(bytes));
}

// ---- Walks ----

KORBrpLocation* KORBrpLocation::LocateSpec(const _SEQUENCE_octet& iSpecId, KORBrpLocation*& ioResume)
{
  // Post-order: sub-labels (each with its own first), then the label.
  std::vector<KORBrpLocation*> order;
  std::vector<std::pair<KORBrpLocation*, int>> stack{{this, 1}};
  while (!stack.empty())
  {
    auto& [label, next] = stack.back();
    if (next <= label->_subLabels.Size())
    {
      KORBrpLocation* sub = label->_subLabels[next++];
      if (sub)
        stack.emplace_back(sub, 1);
      continue;
    }
    order.push_back(label);
    stack.pop_back();
  }
  bool skipping = ioResume != nullptr;
  for (KORBrpLocation* label : order)
  {
    if (skipping)
    {
      skipping = label != ioResume;
      continue;
    }
    if (label->_kind == 0 && KORBrpOctetEqual(label->_specId, iSpecId))
    {
      ioResume = label;
      return label;
    }
  }
  ioResume = nullptr;
  return nullptr;
}

int KORBrpLocation::Scan(KORBrpLocationScanner iScanner, void* iUserData)
{
  if (!iScanner)
    return 0;
  std::vector<KORBrpLocation*> pending{this};
  while (!pending.empty())
  {
    KORBrpLocation* label = pending.back();
    pending.pop_back();
    const int answer = iScanner(label, iUserData);
    if (answer == 1)
      continue;
    if (answer != 0)
      return 1;
    for (int i = label->_subLabels.Size(); i >= 1; --i)
    {
      if (label->_subLabels[i])
        pending.push_back(label->_subLabels[i]);
    }
  }
  return 0;
}

int KORBrpSearchleaves(KORBrpLocation* iLabel, void* iList)
{
  if (!iLabel)
    return 1;
  if (iLabel->IsAModification())
    return 0;
  if (iList)
    static_cast<KORListPtrKORBrpLocation*>(iList)->Append(iLabel);
  return 1;
}

namespace
{
// Kuhn's augmenting path from identifier iMine: true when it gets a partner, possibly by moving
// earlier identifiers to other partners.
bool KORBrpAugment(size_t iMine, const std::vector<std::vector<char>>& iMatches, std::vector<char>& ioVisited,
                   std::vector<int>& ioPartnerOf)
{
  for (size_t theirs = 0; theirs < iMatches.size(); ++theirs)
  {
    if (!iMatches[iMine][theirs] || ioVisited[theirs])
      continue;
    ioVisited[theirs] = 1;
    if (ioPartnerOf[theirs] < 0 ||
        KORBrpAugment(static_cast<size_t>(ioPartnerOf[theirs]), iMatches, ioVisited, ioPartnerOf))
    {
      ioPartnerOf[theirs] = static_cast<int>(iMine);
      return true;
    }
  }
  return false;
}

// Pairs every identifier of iMine one to one with an identifier of iTheirs that it matches: a complete
// pairing exists exactly when a maximum matching is complete (no factorial search).
bool KORBrpPairAll(const std::vector<const KORBrpLocation*>& iMine, const std::vector<const KORBrpLocation*>& iTheirs)
{
  const size_t n = iMine.size();
  std::vector<std::vector<char>> matches(n, std::vector<char>(n, 0));
  for (size_t i = 0; i < n; ++i)
    for (size_t j = 0; j < n; ++j)
      matches[i][j] = iMine[i] && iMine[i]->Match(iTheirs[j]) ? 1 : 0;
  std::vector<int> partnerOf(n, -1);
  for (size_t i = 0; i < n; ++i)
  {
    std::vector<char> visited(n, 0);
    if (!KORBrpAugment(i, matches, visited, partnerOf))
      return false;
  }
  return true;
}
} // namespace

int KORBrpLocation::Match(const KORBrpLocation* iOther) const
{
  if (!iOther)
    return 0;
  if (iOther == this)
    return 1;
  if (_kind == 1)
  {
    for (const KORBrpLocation* parent : _subLabels)
    {
      if (parent && parent->Match(iOther))
        return 1;
    }
    return 0;
  }
  KORListPtrKORBrpLocation leaves;
  const_cast<KORBrpLocation*>(iOther)->Scan(KORBrpSearchleaves, &leaves);
  const int count = _subLabels.Size();
  for (const KORBrpLocation* leaf : leaves)
  {
    if (!KORBrpOctetEqual(leaf->_specId, _specId) || !KORBrpOctetEqual(leaf->_name, _name) ||
        leaf->_subLabels.Size() != count)
      continue;
    if (count == 0)
      return 1;
    if (count == 1)
    {
      if (_subLabels[1] && _subLabels[1]->Match(leaf->_subLabels[1]))
        return 1;
      continue;
    }
    std::vector<const KORBrpLocation*> mine(_subLabels.begin(), _subLabels.end());
    std::vector<const KORBrpLocation*> theirs(leaf->_subLabels.begin(), leaf->_subLabels.end());
    if (KORBrpPairAll(mine, theirs))
      return 1;
  }
  return 0;
}

// ---- Printing ----

namespace
{
void KORBrpDumpRawOctets(const _SEQUENCE_octet& iOctets)
{
  brpCout << "0x";
  const unsigned char* data = KORBrpOctetData(iOctets);
  for (size_t i = 0; i < KORBrpOctetCount(iOctets); ++i)
    brpCout << static_cast<unsigned int>(data[i]);
}

void KORBrpDumpSpecId(const _SEQUENCE_octet& iSpecId)
{
  long value = 0;
  if (KORBrpOctetCount(iSpecId) == 0)
    brpCout << "none";
  else if (KORBrpRead(iSpecId, value) == 0)
    brpCout << value;
  else
    KORBrpDumpRawOctets(iSpecId);
}

void KORBrpDumpName(const _SEQUENCE_octet& iName)
{
  if (KORBrpOctetCount(iName) == 0)
  {
    brpCout << "none";
    return;
  }
  if (KORBrpLocation* label = KORBrpLocation::BuildFrom(iName))
  {
    brpCout << "loc{";
    label->Dump();
    brpCout << "}";
    label->Erase();
    return;
  }
  KORString text;
  if (KORBrpRead(iName, text) == 0)
  {
    brpCout << text.CastToCharPtr();
    return;
  }
  KORRawCollint list;
  if (KORBrpRead(iName, list) == 0)
  {
    for (int value : list)
      brpCout << "[" << value << "]";
    return;
  }
  KORBrpDumpRawOctets(iName);
}
} // namespace

void KORBrpLocation::Dump() const
{
  if (_kind == 1)
    brpCout << " Mod(";
  else
  {
    brpCout << " Id(Spec=";
    KORBrpDumpSpecId(_specId);
    brpCout << ",Name=";
    KORBrpDumpName(_name);
  }
  if (_subLabels.Size() > 0)
  {
    brpCout << (_kind == 1 ? "parents=" : ",parents=");
    for (const KORBrpLocation* sub : _subLabels)
    {
      brpCout << "[";
      if (sub)
        sub->Dump();
      brpCout << "]";
    }
  }
  brpCout << ")";
}
