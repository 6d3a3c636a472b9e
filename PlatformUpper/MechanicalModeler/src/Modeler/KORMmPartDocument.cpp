// The part as a document of its type: its file, its section and the classes its features are read
// back into.
#include "KORMmPartContainer.h"

#include "KORBRepBody.h"
#include "KORBRepBodySection.h"
#include "KORBrpGraph.h"
#include "KORBrpGraphSection.h"
#include "KORDictionary.h"
#include "KORDocumentSectionCodecs.h"
#include "KORICreateInstance.h"
#include "KORIShapeInOutAccess.h"
#include "KORISpecAttrKey.h"
#include "KORMmSketch.h"
#include "Modeler/KORMmDatum.h"
#include "Modeler/KORMmEdgeFeature.h"
#include "Modeler/KORMmFaceFeature.h"
#include "Modeler/KORMmCenterLine2D.h"
#include "Modeler/KORMmOutputBody.h"
#include "Modeler/KORMmParm.h"
#include "Modeler/KORMmPart.h"
#include "Modeler/KORMmPartImage.h"
#include "Modeler/KORMmPoint2D.h"
#include "Modeler/KORMmPrism.h"
#include "Modeler/KORMmQEFJoin.h"
#include "Modeler/KORMmQEFLine.h"
#include "Modeler/KORMmQEFPlane.h"
#include "Modeler/KORMmQEFPoint.h"
#include "Modeler/KORMmQEFScaling.h"
#include "Modeler/KORMmRevol.h"
#include "Modeler/KORMmTool.h"
#include "TIE_KORICreateInstance.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace
{
constexpr const char* KORMmSectionName = "KORMmPartContainer";
constexpr int KORMmReadDamaged = 1127;

// The read under way on this thread: the container the modeler's classes are made for (null: plain
// features, for a check apart) and where the part's section goes once read.
struct KORMmReading
{
  KORMmPartContainer* container = nullptr;
  std::shared_ptr<const KORMmPartContainer::PartImage>* image = nullptr;
};
thread_local KORMmReading* KORMmCurrentReading = nullptr;

class KORMmReadScope
{
public:
  KORMmReadScope(KORMmPartContainer* iContainer, std::shared_ptr<const KORMmPartContainer::PartImage>& oImage)
    : _reading{iContainer, &oImage}, _outer(KORMmCurrentReading)
  {
    KORMmCurrentReading = &_reading;
  }
  ~KORMmReadScope() { KORMmCurrentReading = _outer; }
  KORMmReadScope(const KORMmReadScope&) = delete;
  KORMmReadScope& operator=(const KORMmReadScope&) = delete;

private:
  KORMmReading _reading;
  KORMmReading* _outer;
};

// The feature types made as the modeler's classes while a part is read: a document of another type
// keeps plain features of these common names.
constexpr const char* KORMmFeatureTypes[] = {"Part",    "Body",          "Sketch", "Pad",         "Pocket",
                                             "Shaft",   "Groove",        "Point",  "Line",        "Plane",
                                             "Join",    "Scaling",       "Datum",  "EdgeFeature", "FaceFeature",
                                             "Point2D", "RealParameter", "CenterLine2D"};

KORFeature* KORMmMakeFeature(const std::string& iType, KORMmPartContainer* iContainer)
{
  if (iType == "Part")
    return new KORMmPart(iContainer);
  if (iType == "Body")
    return new KORMmTool("");
  if (iType == "Sketch")
    return new KORMmSketch(iContainer);
  if (iType == "Pad" || iType == "Pocket")
    return new KORMmPrism(iType.c_str(), nullptr);
  if (iType == "Shaft" || iType == "Groove")
    return new KORMmRevol(iType.c_str());
  if (iType == "Point")
    return new KORMmQEFPoint("");
  if (iType == "Line")
    return new KORMmQEFLine("");
  if (iType == "Plane")
    return new KORMmQEFPlane("");
  if (iType == "Join")
    return new KORMmQEFJoin;
  if (iType == "Scaling")
    return new KORMmQEFScaling("");
  if (iType == "Datum")
    return new KORMmDatum;
  if (iType == "EdgeFeature")
    return new KORMmEdgeFeature(KORUnicodeString(""), nullptr);
  if (iType == "FaceFeature")
    return new KORMmFaceFeature(KORUnicodeString(""), nullptr);
  if (iType == "Point2D")
    return new KORMmPoint2D(0.0, 0.0);
  if (iType == "RealParameter")
    return new KORMmParm(0.0);
  if (iType == "CenterLine2D")
    return new KORMmCenterLine2D;
  return new KORFeature(KORUnicodeString(iType), KORUnicodeString(""));
}

// What the document reader asks for a feature type (KORICreateInstance on it): the modeler's class
// while a part is read, else a plain feature; and what KORDocument::Create asks for the part's type.
class KORMmMaker : public KORBaseUnknown
{
  KORDeclareClass

public:
  KORMmMaker() = default;
  explicit KORMmMaker(std::string iType) : _type(std::move(iType)) {}
  HRESULT CreateInstance(void** oObject)
  {
    if (!oObject)
      return E_POINTER;
    KORMmPartContainer* container = KORMmCurrentReading ? KORMmCurrentReading->container : nullptr;
    if (_type == KORMmPartContainer::DocumentType)
      *oObject = static_cast<KORBaseUnknown*>(new KORMmPartContainer);
    else if (container)
      *oObject = KORMmMakeFeature(_type, container);
    else
      *oObject = new KORFeature(KORUnicodeString(_type), KORUnicodeString(""));
    return S_OK;
  }

private:
  std::string _type;
};
} // namespace

KORImplementClass(KORMmMaker, CodeExtension, KORBaseUnknown, MechanicalModeler)
KORImplementTIE(KORICreateInstance, KORMmMaker)

namespace
{
// A maker per feature type: the dictionary's factories take no argument, so each type has its own.
template <size_t N>
KORBaseUnknown* KORMmMakerOf()
{
  return new KORMmMaker(KORMmFeatureTypes[N]);
}

template <size_t... N>
void KORMmRegisterFeatureTypes(std::index_sequence<N...>)
{
  KORDictionary& dictionary = KORDictionary::Instance();
  (dictionary.AddLateTypeExtension(KORMmFeatureTypes[N], KORICreateInstance::MetaObject(), &KORMmMakerOf<N>), ...);
}

bool KORMmWritePartSection(const KORDocument& iDocument, std::vector<unsigned char>& ioBytes)
{
  const auto* part = dynamic_cast<const KORMmPartContainer*>(&iDocument);
  if (!part)
    return false;
  part->WritePartSection(ioBytes);
  return true;
}

// The image goes to the part being read on this thread (or to its check apart); other documents
// read such a file keep nothing of it.
KORDocumentSectionCodecs::Attach KORMmReadPartSection(const unsigned char* iBytes, std::size_t iSize)
{
  std::shared_ptr<const KORMmPartContainer::PartImage> image = KORMmDecodePartSection(iBytes, iSize);
  if (!image)
    return nullptr;
  return [image](KORDocument&) {
    if (KORMmCurrentReading && KORMmCurrentReading->image)
      *KORMmCurrentReading->image = image;
  };
}

struct KORMmPartRegistration
{
  KORMmPartRegistration()
  {
    KORDictionary::Instance().AddLateTypeExtension(
      KORMmPartContainer::DocumentType, KORICreateInstance::MetaObject(),
      []() -> KORBaseUnknown* { return new KORMmMaker(KORMmPartContainer::DocumentType); });
    KORMmRegisterFeatureTypes(std::make_index_sequence<std::size(KORMmFeatureTypes)>());
    KORDocumentSectionCodecs::Register(KORMmSectionName, {KORMmWritePartSection, KORMmReadPartSection});
  }
  ~KORMmPartRegistration() { KORDocumentSectionCodecs::Unregister(KORMmSectionName); }
};
const KORMmPartRegistration PartRegistration;
} // namespace

namespace
{
uint32_t KORMmIdOf(const KORBaseUnknown* iObject)
{
  KORBaseUnknown* implementation = iObject ? const_cast<KORBaseUnknown*>(iObject)->GetImpl(0) : nullptr;
  return implementation && implementation->IsAKindOf("KORFeature")
           ? static_cast<uint32_t>(static_cast<KORFeature*>(implementation)->GetId())
           : 0;
}

// The document's bodies as its section writes them: those no operation removed.
std::vector<KORBRepBody*> KORMmKeptBodies(const KORFeatureDocument& iDocument)
{
  std::vector<KORBRepBody*> kept;
  for (KORBRepBody* body : KORGetDocumentBodies(&iDocument))
    if (!body->IsNull())
      kept.push_back(body);
  return kept;
}

std::vector<KORFeature*> KORMmMembers(const KORFeatureDocument& iDocument)
{
  KORListValKORBaseUnknown_var members;
  iDocument.ListMembersHere(nullptr, members);
  std::vector<KORFeature*> features;
  for (const KORBaseUnknown_var& member : members)
    features.push_back(static_cast<KORFeature*>(member->GetImpl(0)));
  return features;
}

double KORMmArgument(KORFeature* iFeature, int iIndex)
{
  return KORMmPartContainer::GetDoubleArgument(iFeature, iIndex);
}
} // namespace

std::vector<unsigned char> KORMmPartContainer::SaveToBytes() const
{
  // The made bodies go with the document's bodies, whose section the B-rep writes: the graph's nodes
  // find their cells among them when the part is read.
  auto* self = const_cast<KORMmPartContainer*>(this);
  for (const auto& [feature, body] : _madeBodies)
  {
    if (KORBRepBody* made = KORBRepBody::From(body.GetPointer()); made && !made->IsNull())
      KORAddDocumentBody(self, made);
  }
  for (KORFeature* feature : KORMmMembers(*this))
  {
    if (!feature->IsAKindOf("KORMmDatum"))
      continue;
    KORListValKORBaseUnknown_var results;
    static_cast<const KORMmDatum*>(feature)->GetResult(results);
    for (const KORBaseUnknown_var& result : results)
      if (KORBRepBody* body = KORBRepBody::From(result.GetPointer()); body && !body->IsNull())
        KORAddDocumentBody(self, body);
  }
  return KORFeatureDocument::SaveToBytes();
}

bool KORMmPartContainer::IsPristine() const
{
  KORListValKORBaseUnknown_var members;
  ListMembersHere(nullptr, members);
  return members.Size() == 2 && _tools.size() == 1 && _madeBodies.empty() && !_graph && _messages.empty() &&
         !FindContainer("KORBRepBodies");
}

void KORMmPartContainer::DropInitialFeatures()
{
  RemoveFeature(_mainTool);
  RemoveFeature(_part);
  _part = _mainTool = _currentTool = nullptr;
  _tools.clear();
  _fathers.clear();
}

int KORMmPartContainer::LoadFromBytes(const unsigned char* iData, std::size_t iSize)
{
  if (!IsPristine())
    return KORMmReadDamaged;
  // Checked first on a document apart, with plain features: a file that holds no sound part changes
  // nothing here.
  std::shared_ptr<const PartImage> checked;
  {
    KORMmReadScope scope(nullptr, checked);
    auto* apart = new KORFeatureDocument;
    const int read = apart->LoadFromBytes(iData, iSize);
    const bool sound = read == 0 && checked && KORMmCheckPart(*apart, *checked);
    if (KORBrpGraph* graph = KORFindDocumentNamingGraph(apart))
      graph->Release();
    apart->Release();
    if (read != 0)
      return read;
    if (!sound)
      return KORMmReadDamaged;
  }
  std::shared_ptr<const PartImage> image;
  DropInitialFeatures();
  int read = KORMmReadDamaged;
  {
    KORMmReadScope scope(this, image);
    read = KORFeatureDocument::LoadFromBytes(iData, iSize);
  }
  if (read != 0 || !image)
  {
    MakeInitialFeatures();
    return read != 0 ? read : KORMmReadDamaged;
  }
  Rebind(*image);
  return 0;
}


void KORMmPartContainer::WritePartSection(std::vector<unsigned char>& ioBytes) const
{
  PartImage image;
  image.currentTool = KORMmIdOf(_currentTool);
  image.nameCounts.assign(_nameCounts.begin(), _nameCounts.end());
  for (const auto& [text, feature] : _messages)
    image.messages.emplace_back(text, KORMmIdOf(feature.GetPointer()));
  const std::vector<KORBRepBody*> bodies = KORMmKeptBodies(*this);
  for (const auto& [feature, body] : _madeBodies)
  {
    const auto found = std::find(bodies.begin(), bodies.end(), KORBRepBody::From(body.GetPointer()));
    if (found != bodies.end())
      image.madeBodies.emplace_back(KORMmIdOf(feature), static_cast<uint32_t>(found - bodies.begin()));
  }
  for (KORFeature* feature : KORMmMembers(*this))
  {
    if (feature->IsAKindOf("KORMmSketch"))
    {
      const auto* sketch = static_cast<const KORMmSketch*>(feature);
      std::vector<uint32_t> elements;
      for (int i = 1; i <= sketch->GetElementCount(); ++i)
        elements.push_back(KORMmIdOf(sketch->GetElement(i)));
      image.sketchElements.emplace_back(KORMmIdOf(feature), std::move(elements));
    }
    else if (feature->IsAKindOf("KORMmPrism"))
    {
      const auto* prism = static_cast<const KORMmPrism*>(feature);
      image.limits.push_back({KORMmIdOf(feature), prism->GetStartLimitType(), prism->GetEndLimitType(),
                              KORMmIdOf(prism->GetStartLimitObject()), KORMmIdOf(prism->GetEndLimitObject())});
    }
    else if (feature->IsAKindOf("KORMmDatum"))
    {
      KORListValKORBaseUnknown_var results;
      static_cast<const KORMmDatum*>(feature)->GetResult(results);
      std::vector<uint32_t> places;
      for (const KORBaseUnknown_var& result : results)
      {
        const KORBRepBody* body = KORBRepBody::From(result.GetPointer());
        // A body an operation removed is no longer part of the document.
        if (body && body->IsNull())
          continue;
        const auto found = std::find(bodies.begin(), bodies.end(), body);
        // A result the part cannot keep fails the save rather than leave the datum empty in the file.
        if (found == bodies.end())
          throw std::runtime_error("a datum's result is no body the part keeps");
        places.push_back(static_cast<uint32_t>(found - bodies.begin()));
      }
      image.datumResults.emplace_back(KORMmIdOf(feature), std::move(places));
    }
    else if (feature->IsAKindOf("KORMmRevol"))
    {
      const auto* revol = static_cast<const KORMmRevol*>(feature);
      image.angles.push_back({KORMmIdOf(feature), revol->GetStartAngle(), revol->GetEndAngle()});
    }
  }
  if (_graph && KORSaveNamingGraphSection(*_graph, image.graph) != 0)
    throw std::runtime_error("the part's naming graph cannot be written");
  if (_geometry)
  {
    std::ostringstream stream;
    SaveGeometricContainer(stream);
    const std::string bytes = stream.str();
    image.geometry.assign(bytes.begin(), bytes.end());
  }
  KORMmEncodePartSection(image, ioBytes);
}

void KORMmPartContainer::Rebind(const PartImage& iImage)
{
  std::map<uint32_t, KORFeature*> byId;
  for (KORFeature* feature : KORMmMembers(*this))
  {
    byId[static_cast<uint32_t>(feature->GetId())] = feature;
    _fathers[feature] = nullptr;
    if (feature->GetType() == KORUnicodeString("Part"))
      _part = feature;
    else if (feature->GetType() == KORUnicodeString("ProductRepresentation"))
      _representations.push_back(feature);
  }
  // The check apart found one part listing its bodies, each listing features of the document.
  KORISpecAttrKey* key = _part->GetAttrKey("Tools");
  const KORISpecAttrKey_var tools(key);
  key->Release();
  for (int i = 1; i <= _part->GetListSize(tools); ++i)
  {
    auto* tool = static_cast<KORFeature*>(_part->GetSpecObject(tools, i)->GetImpl(0));
    tool->Release();
    _tools.push_back(tool);
    _fathers[tool] = _part;
    for (KORISpecObject* feature : GetToolFeatures(tool))
      _fathers[static_cast<KORFeature*>(feature->GetImpl(0))] = tool;
  }
  _mainTool = _tools.front();
  _currentTool = iImage.currentTool ? byId.at(iImage.currentTool) : _mainTool;
  _nameCounts = {iImage.nameCounts.begin(), iImage.nameCounts.end()};
  for (const auto& [text, feature] : iImage.messages)
    _messages.emplace_back(text, KORISpecObject_var(feature ? byId.at(feature) : nullptr));
  const std::vector<KORBRepBody*> bodies = KORMmKeptBodies(*this);
  for (const auto& [feature, body] : iImage.madeBodies)
    _madeBodies[byId.at(feature)] = KORBaseUnknown_var(bodies[body]);
  for (const auto& [sketch, elements] : iImage.sketchElements)
  {
    std::vector<KORISpecObject_var> held;
    for (const uint32_t element : elements)
      held.emplace_back(static_cast<KORISpecObject*>(byId.at(element)));
    static_cast<KORMmSketch*>(byId.at(sketch))->RestoreElements(std::move(held));
  }
  for (const auto& [datum, places] : iImage.datumResults)
  {
    KORListValKORBaseUnknown_var results;
    for (const uint32_t place : places)
      results.Append(KORBaseUnknown_var(bodies[place]));
    static_cast<KORMmDatum*>(byId.at(datum))->SetResult(results);
  }
  RebindFeatures(iImage);
  if (!iImage.graph.empty())
    KORLoadNamingGraphSection(iImage.graph.data(), iImage.graph.size(), *GetNamingGraph());
  if (!iImage.geometry.empty())
  {
    std::istringstream stream(std::string(iImage.geometry.begin(), iImage.geometry.end()));
    LoadGeometricContainer(stream);
  }
}

// What each feature's class holds beside its arguments.
void KORMmPartContainer::RebindFeatures(const PartImage& iImage)
{
  for (KORFeature* feature : KORMmMembers(*this))
  {
    if (feature->IsAKindOf("KORMmSketch"))
    {
      double plane[9];
      for (int i = 0; i < 9; ++i)
        plane[i] = KORMmArgument(feature, i + 1);
      static_cast<KORMmSketch*>(feature)->SetPlane(plane, plane + 3, plane + 6);
    }
    else if (feature->IsAKindOf("KORMmParm"))
      static_cast<KORMmParm*>(feature)->SetRealValue(KORMmArgument(feature, 2));
    else if (feature->IsAKindOf("KORMmPoint2D"))
      static_cast<KORMmPoint2D*>(feature)->SetPointData(KORMmArgument(feature, 1), KORMmArgument(feature, 2));
    else if (feature->IsAKindOf("KORMmBRepFeature"))
      static_cast<KORMmBRepFeature*>(feature)->Bind(KORUnicodeString(GetStringArgument(feature, 1)),
                                                    GetFeatureArgument(feature, 2));
  }
  // Prisms after the sketches, whose normal is a pad's direction when it has none of its own.
  for (KORFeature* feature : KORMmMembers(*this))
  {
    if (!feature->IsAKindOf("KORMmPrism"))
      continue;
    auto* prism = static_cast<KORMmPrism*>(feature);
    auto* sketch = static_cast<KORMmSketch*>(FindMade(GetFeatureArgument(feature, 1)));
    const bool lengths = GetArgumentCount(feature) >= 6;
    double direction[3];
    sketch->GetNormal(direction);
    if (lengths)
      for (int i = 0; i < 3; ++i)
        direction[i] = KORMmArgument(feature, 4 + i);
    const double given[2] = {KORMmArgument(feature, 2), KORMmArgument(feature, 3)};
    prism->SetDirection(direction);
    prism->SetProfile(sketch, lengths ? given : nullptr);
  }
  for (const auto& limit : iImage.limits)
  {
    auto* prism = static_cast<KORMmPrism*>(FindFeature(limit.prism));
    prism->SetStartLimitType(limit.startType);
    prism->SetEndLimitType(limit.endType);
    prism->SetStartLimitObject(limit.startObject ? FindFeature(limit.startObject) : nullptr);
    prism->SetEndLimitObject(limit.endObject ? FindFeature(limit.endObject) : nullptr);
  }
  for (const auto& angle : iImage.angles)
  {
    auto* revol = static_cast<KORMmRevol*>(FindFeature(angle.revol));
    revol->SetStartAngle(angle.start);
    revol->SetEndAngle(angle.end);
  }
  // A feature with a made body outputs it, as the modeler gave it when it made it.
  for (const auto& [feature, body] : _madeBodies)
  {
    if (IsTool(feature))
      continue;
    auto* output = new KORMmOutputBody(body.GetPointer());
    const_cast<KORFeature*>(feature)->AddDelegatedInterface(IID_KORIShapeInOutAccess, output);
    output->Release();
  }
}
