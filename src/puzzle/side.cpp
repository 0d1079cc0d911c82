// Sides: renderer loading, showing faces, laying a side on the ground and taking it back.
#include "puzzle/side.h"

#include <algorithm>
#include <limits>

#include "platform/physics/box_collider.h"
#include "platform/render/renderer.h"
#include "platform/scene/game_object.h"
#include "platform/tween/tween_engine.h"
#include "puzzle/board.h"

namespace brevant {
namespace {

// Moves a side's faces between the shape and the ground and keeps LM's lists of laid tiles in
// step. Renderers are matched to faces by index, so LoadRenderers has to run before tiles are laid
// for real. LandsOnRoll and LandingPoint predict a roll that has not happened yet, while Detach
// works on the side once the roll has turned it down. Attach reverses Detach, and simulated calls
// to either move faces but leave the tweens and LM's lists alone.
template <class T>
void AddOnce(std::vector<T>& list, T item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

template <class T>
bool Contains(const std::vector<T>& list, const T& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

bool IsPlaceholder(const Transform* t) { return IsPlaceholderName(t->gameObject().name); }

// A laid face blocks its cell for later rolls and drops; an attached one blocks nothing.
void SetFaceBlocks(Transform* face, bool blocks) {
  if (auto* c = face->gameObject().GetComponent<BoxCollider>()) c->SetEnabled(blocks);
}

}  // namespace

void Side::LoadRenderers() {
  detachRenderers.clear();
  for (Transform* f : detachFaces)
    detachRenderers.push_back(f->gameObject().GetComponent<Renderer>());
  if (placeholdersNamed) return;
  placeholdersNamed = true;
  for (Transform* f : detachFaces)
    if (!f->gameObject().activeSelf()) f->gameObject().name = std::string(kHideName);
}

// A placeholder keeps its own state whatever is asked for, but its reverse twin still follows the
// flag.
void Side::ShowFaces(bool show) {
  for (size_t i = 0; i < detachFaces.size(); ++i) {
    if (!IsPlaceholder(detachFaces[i])) detachFaces[i]->gameObject().SetActive(show);
    if (i < reverseFaces.size()) reverseFaces[i]->gameObject().SetActive(show);
  }
}

Vector3 Side::Outward() const {
  return reverseFaces.empty() ? Vector3::Zero() : -reverseFaces.front()->forward();
}

bool Side::LandsOnRoll(size_t i) const {
  if (i >= reverseFaces.size()) return false;
  Vector3 n = Outward();
  float outermost = -std::numeric_limits<float>::infinity();
  for (const Transform* r : reverseFaces) outermost = std::max(outermost, Dot(r->position(), n));
  return Dot(reverseFaces[i]->position(), n) > outermost - 0.01f;
}

// A quarter roll lays a face as far beyond the edge as it now stands above the ground. A reverse
// face at (0.5, 1.5, 0) on the side facing +x moves out by 1.5 and lands at (2, 0, 0). The index
// is not checked here; a true LandsOnRoll(i) guarantees that it is in range.
Vector3 Side::LandingPoint(size_t i) const {
  const Transform* r = reverseFaces[i];
  Vector3 p = r->position() + (-r->forward()) * r->position().y;
  return {p.x, 0, p.z};
}

std::vector<Transform*> Side::Detach(bool simulate) {
  attached = false;
  std::vector<Transform*> landed;
  Board* board = Board::inst;
  for (size_t i = 0; i < detachFaces.size(); ++i) {
    Transform* f = detachFaces[i];
    Vector3 p = f->position();
    if (p.y < kTouchesGround) {
      if (!IsPlaceholder(f)) {
        f->SetPosition({p.x, kLaidFaceHeight, p.z});
        f->SetParent(nullptr, true);
        SetFaceBlocks(f, true);
      }
      if (!simulate) {
        Tween::Cancel(f->gameObject());
        Tween::Scale(f->gameObject(), Vector3::One() * 0.4f, 0.5f).SetEase(Ease::OutQuad);
        Renderer* r = i < detachRenderers.size() ? detachRenderers[i] : nullptr;
        if (board) {
          Vector3 c = CleanVector3(f->position());
          if (!Contains(board->placedItemsPos, c)) {
            board->placedItemsPos.push_back(c);
            if (r && !IsPlaceholder(f)) AddOnce(board->placedItemsRenderers, r);
          }
          if (r) AddOnce(board->placedItemsAllRenderers, r);
        }
      }
      landed.push_back(f);
    } else {
      f->gameObject().SetActive(false);
    }
    if (i < reverseFaces.size()) reverseFaces[i]->gameObject().SetActive(false);
  }
  return landed;
}

void Side::Attach(Transform* t, bool simulate) {
  attached = true;
  Board* board = simulate ? nullptr : Board::inst;
  for (size_t i = 0; i < detachFaces.size(); ++i) {
    Transform* f = detachFaces[i];
    // Only laid faces left the shape; a face that vanished is still in place on it.
    if (!IsPlaceholder(f) && !f->IsChildOf(t)) {
      Vector3 p = f->position();
      f->SetPosition({p.x, 0, p.z});
      f->SetParent(t, true);
      SetFaceBlocks(f, false);
    }
    if (simulate) continue;
    Tween::Cancel(f->gameObject());
    Tween::Scale(f->gameObject(), Vector3::One() * 0.95f, 0.5f);
    if (!board) continue;
    Renderer* r = i < detachRenderers.size() ? detachRenderers[i] : nullptr;
    Vector3 c = CleanVector3(f->position());
    std::erase(board->placedItemsAllRenderers, r);
    auto it = std::find(board->placedItemsPos.begin(), board->placedItemsPos.end(), c);
    if (it != board->placedItemsPos.end()) {
      bool wasListed =
          std::find(board->placedItemsRenderers.begin(), board->placedItemsRenderers.end(), r) !=
          board->placedItemsRenderers.end();
      std::erase(board->placedItemsRenderers, r);
      // Another shape's face may lie on the same cell (a shape dropped on the last tile of the
      // one before): the cell stays covered, and that face now stands for it.
      auto other = std::find_if(
          board->placedItemsAllRenderers.begin(), board->placedItemsAllRenderers.end(),
          [&](Renderer* o) { return o && CleanVector3(o->transform().position()) == c; });
      if (other == board->placedItemsAllRenderers.end()) {
        board->placedItemsPos.erase(it);
      } else if (wasListed && !IsPlaceholderName((*other)->gameObject().name) &&
                 std::find(board->placedItemsRenderers.begin(), board->placedItemsRenderers.end(),
                           *other) == board->placedItemsRenderers.end()) {
        board->placedItemsRenderers.push_back(*other);
      }
    }
  }
  for (Transform* r : reverseFaces) r->gameObject().SetActive(true);
}

// Points a cloned side at the clone's own parts; with the old pointers it would lay the tiles of
// the shape it was copied from.
void Side::RemapReferences(const CloneMap& map) {
  map.RemapAll(placement);
  map.RemapAll(detachFaces);
  map.RemapAll(reverseFaces);
  map.RemapAll(detachRenderers);
}

}  // namespace brevant
