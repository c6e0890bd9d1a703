/*
 * Carries out navigation: it takes pages from the pool or creates them, hands them parameters,
 * moves them on and off the stack and pools them once closed. Closing the front or top page goes
 * through PopFront, which also delivers a result; a page further down is simply removed. Back,
 * BackTo and Replace do nothing while an admission is busy. Page code may navigate or destroy
 * pages in the middle of an operation, so references are tested again after such calls. Floatings
 * live apart from the stack, one per name, and are hidden rather than pooled.
 */
#include "ui/ui_engine.h"

#include <algorithm>
#include <utility>

#include <fmt/core.h>

#include "engine/log.h"
#include "engine/scene.h"
#include "engine/scene_object.h"
#include "engine/widgets/canvas_scaler.h"
#include "ui/admission.h"

namespace dl {
namespace {

constexpr std::string_view kCanvasName = "UIEngine.Canvas";

/// A literal would otherwise arrive as a pointer, which no reader asks for.
std::any WithTextAsString(std::any value) {
  if (const auto text = ValueAs<const char*>(value)) return std::string(*text);
  // The copy also frees the value from the lifetime of the buffer that the view points into.
  if (const auto text = ValueAs<std::string_view>(value)) return std::string(*text);
  return value;
}

void FillLayer(SceneObject& object) {
  object.SetPlacement({.anchorMin = {0, 0}, .anchorMax = {1, 1}});
}

}  // namespace

void UIEngine::Awake() {
  root_ = Scene::Find(kCanvasName);
  if (!root_) root_ = Template::Load(kCanvasName).Instantiate();
  root_->SetName(std::string(kCanvasName));
  // The layers, and with them the pages and floatings, hang below this object, so a scene change
  // must not take it away.
  root_->KeepAcrossScenes();
  low_ = root_->Find("Low");
  pageLayer_ = root_->Find("PageLayer");
  overlayLayer_ = root_->Find("OverlayLayer");
  dialogLayer_ = root_->Find("DialogLayer");
  height_ = root_->Find("High");
  top_ = root_->Find("Top");
  block_ = root_->Find("TopBlock");
  CloseBlock();
}

std::vector<std::string> UIEngine::PageNames() const {
  std::vector<std::string> names;
  for (const Ref<Page> page : pageStack_.InnerStack()) names.push_back(page->Name());
  return names;
}

Ref<Page> UIEngine::Forward(std::string_view pageName, std::any param) {
  if (FindPage(pageName)) {
    throw Exception(
        fmt::format("page: {} already in stack, can't navigate, try use BackTo", pageName));
  }
  // Comes before TakeOrCreatePage, so that a full stack throws before a page has left the pool or
  // been created.
  pageStack_.RequireRoom();
  const Ref<Page> page = TakeOrCreatePage(pageName);
  if (page) {
    page->param = WithTextAsString(std::move(param));
    Guarded([&] { page->OnParamChanged(); });
  }
  if (page) pageStack_.Push(*page);
  // OnParamChanged or the push may have destroyed the page. The lookup then gives one of the same
  // name opened meanwhile, or none.
  return page ? page : FindPage(pageName);
}

void UIEngine::Back(std::any result, std::shared_ptr<Admission> admision) {
  if (AdmissionManager::busing()) return;
  if (const Ref<Page> page = Front() ? Front() : Top()) {
    PopFront(*page, std::move(result), std::move(admision));
  } else {
    Log::Info("All pages poped!");
  }
}

void UIEngine::Close(Page& page, std::any result) {
  if (!page.IsOpen()) return;
  if (Front() == page || Top() == page) {
    PopFront(page, std::move(result), nullptr);
  } else {
    // Only a page that is neither in front nor on top gets here, and its result is dropped. The
    // name is enough to find it, since Forward and Replace refuse one that is already open.
    Pool(pageStack_.Remove(page.Name()));
  }
}

Ref<Page> UIEngine::BackTo(std::string_view pageName, std::any param) {
  const Ref<Page> target = FindPage(pageName);
  if (!target || AdmissionManager::busing()) return {};
  // Set before the pages above close, so that the target finds the new value in whatever it is
  // told on being revealed. OnParamChanged is not called on this path.
  target->param = WithTextAsString(std::move(param));
  for (const Ref<Page> page : pageStack_.PopUtil(*target)) Pool(page);
  return target;
}

Ref<Page> UIEngine::ForwardOrBackTo(std::string_view pageName, std::any param) {
  return FindPage(pageName) ? BackTo(pageName, std::move(param))
                            : Forward(pageName, std::move(param));
}

void UIEngine::RemoveFromStack(std::string_view pageName) {
  const Ref<Page> page = FindPage(pageName);
  // A busy admission protects only the front page; a dialog or a page further down still closes.
  if (page && !(page == Front() && AdmissionManager::busing())) Close(*page);
}

Ref<Page> UIEngine::Replace(std::string_view pageName, std::any param,
                            std::shared_ptr<Admission> admision) {
  if (AdmissionManager::busing()) return {};
  Log::Info(fmt::format("Replace to: {}", pageName));
  if (FindPage(pageName)) {
    throw Exception(
        fmt::format("page: {} already in stack, can't replace, try use Backto", pageName));
  }
  // With nothing but dialogs open there is no front page to swap either, so this opens one, and
  // the admission goes unused.
  if (!Front()) return Forward(pageName, std::move(param));

  const Ref<Page> page = TakeOrCreatePage(pageName);
  if (!page) return {};
  // Read only now, because the OnCreate of a new page may have changed which page is in front.
  const Ref<Page> old = Front();
  page->param = WithTextAsString(std::move(param));
  pageStack_.RelpaceTop(*page);
  Pool(old);
  if (admision) AdmissionManager::Play(std::move(admision), old, page);
  return page;
}

void UIEngine::DestroyFromPool(std::string_view name) {
  // Has to come first, as the loop below passes over pages that are still open.
  pageStack_.Remove(name);
  pagePool_.Destroy(name);
  for (const Ref<Page> page : std::vector(createdPages_)) {
    if (page && page->Name() == name && !page->IsOpen()) page->Object().Destroy();
  }
}

void UIEngine::DestroyPooledPages() {
  // Walks a copy, so that the loop holds even if destroying a page leads to a change of
  // createdPages_.
  for (const Ref<Page> page : std::vector(createdPages_)) {
    if (page && !page->IsOpen()) page->Object().Destroy();
  }
}

void UIEngine::GlobleBack() {
  const Ref<Page> page = Top();
  if (!page || (!page->isDialog && IsInputBlocked())) return;
  // A true from OnGlobleBack means that the page has dealt with the key itself. Otherwise it is
  // closed, unless its handler destroyed it or an admission is busy.
  if (!page->OnGlobleBack() && page && !AdmissionManager::busing()) Close(*page);
}

Ref<Floating> UIEngine::ShowFloating(std::string_view name, std::string param) {
  Ref<Floating> floating = GetControl(name);
  // Also the case for a floating that was destroyed: its entry is an empty reference, which
  // CreateFloating replaces.
  if (!floating) floating = CreateFloating(name);
  if (!floating) return {};
  floating->param = std::move(param);
  Guarded([&] { floating->OnParamChanged(); });
  floating->SetActive(true);
  return floating;
}

void UIEngine::HideFlaoting(std::string_view name) {
  Log::Info(fmt::format("Hide Control: {}", name));
  const Ref<Floating> floating = GetControl(name);
  if (!floating) return;
  floating->SetActive(false);
  Log::Info(fmt::format("Hide Control: {} success", name));
}

Ref<Floating> UIEngine::GetControl(std::string_view name) const {
  const auto found = createdControl_.find(name);
  return found == createdControl_.end() ? Ref<Floating>() : found->second;
}

void UIEngine::OpenBlock() {
  block_->SetActive(true);
}

void UIEngine::CloseBlock() {
  blockHold_.reset();
  block_->SetActive(false);
}

bool UIEngine::IsInputBlocked() const {
  return block_->ActiveSelf() || std::ranges::any_of(createdControl_, [](const auto& entry) {
           const Ref<Floating> floating = entry.second;
           return floating && floating->blocksInput && floating->Active();
         });
}

CanvasScaler& UIEngine::Canvas() const {
  return root_->Require<CanvasScaler>();
}

SceneObject& UIEngine::GetRootFromDepth(UILayer depth) const {
  switch (depth) {
    case UILayer::Low:
      return *low_;
    case UILayer::High:
      return *height_;
    case UILayer::Top:
      return *top_;
    // Middle ends up here, in the layer of the ordinary pages.
    default:
      return *pageLayer_;
  }
}

Template UIEngine::LoadPagePrefab(std::string_view name) {
  return Template::Load(fmt::format("Pages/{}", name));
}

Template UIEngine::LoadControlPrefab(std::string_view name) {
  return Template::Load(fmt::format("Floatings/{}", name));
}

Ref<Page> UIEngine::TakeOrCreatePage(std::string_view pageName) {
  if (const Ref<Page> pooled = pagePool_.Take(pageName)) {
    FillLayer(pooled->Object());
    return pooled;
  }
  const Template prefab = LoadPagePrefab(pageName);
  if (!prefab) throw Exception(fmt::format("Page prefab: {} not found", pageName));

  SceneObject& object = prefab.Instantiate(pageLayer_.Get());
  const Ref<Page> page = object.GetOrAddComponent<Page>();
  object.SetName(prefab.Name());
  // The flags are known only once the instance exists, so it starts in the page layer and moves
  // from there. A page with both flags goes to the dialog layer.
  if (page->isDialog || page->Overlay) {
    object.SetParent((page->isDialog ? dialogLayer_ : overlayLayer_).Get());
  }
  FillLayer(object);
  // Drops the references of destroyed pages, so that the list does not grow with every page ever
  // made.
  std::erase(createdPages_, Ref<Page>());
  createdPages_.push_back(page);
  Log::Info(fmt::format("(new Instance) {}", pageName));
  Guarded([&] { page->OnCreate(); });
  return page;
}

void UIEngine::CleanAdmission() {
  AdmissionManager::Remove();
}

void UIEngine::Pool(Ref<Page> page) {
  if (page) pagePool_.Put(page->Name(), page);
}

void UIEngine::PopFront(Page& page, std::any result, std::shared_ptr<Admission> admission) {
  const Ref<Page> revealed = pageStack_.Pop(page);
  Pool(page);
  if (PagesCount() == 0) {
    Log::Info("All pages poped!");
  } else if (revealed && revealed->IsOpen()) {
    Log::Info("Back to: " + revealed->Name());
    Guarded([&] { revealed->OnResult(WithTextAsString(std::move(result))); });
  }
  if (admission) AdmissionManager::Play(std::move(admission), page, revealed);
}

Ref<Floating> UIEngine::CreateFloating(std::string_view name) {
  const Template prefab = LoadControlPrefab(name);
  if (!prefab) {
    Log::Warning(fmt::format("control prefab:{} not found", name));
    return {};
  }
  SceneObject& object = prefab.Instantiate(height_.Get());
  const Ref<Floating> floating = object.GetOrAddComponent<Floating>();
  object.SetName(prefab.Name());
  // Recorded before OnCreate, so that a ShowFloating of the same name from in there finds this
  // instance and makes no second one.
  createdControl_[std::string(name)] = floating;
  Guarded([&] { floating->OnCreate(); });
  return floating;
}

}  // namespace dl
