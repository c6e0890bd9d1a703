/// Small sprites that fly out from within the object's rectangle: sparks, confetti, dust.
/// Templates set it up; docs/motion.md lists the attributes. Deactivating the object clears it.
#pragma once

#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/random.h"
#include "engine/widgets/graphic.h"

namespace dl {

class ParticleSystem : public Graphic {
 public:
  ParticleSystem();

  /// Starts emitting from the beginning. What is in the air flies on.
  void Play();
  /// Whether it is emitting, or any particle is still alive.
  bool IsPlaying() const { return emitting_ || !particles_.empty(); }

  void Paint(Painter& painter) const override;

 protected:
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

 private:
  /// As it was born. Where it is now follows from its age.
  struct Particle {
    double birth = 0;
    float life = 0;
    Vec2 origin;
    Vec2 velocity;
    float size = 0;
    float rotation = 0;
    float spin = 0;
    Color color;
  };

  void EmitDue();
  void Emit(double birth);
  float Between(Vec2 range) { return chance_.Range(range.x, range.y); }

  Sprite sprite_;
  std::vector<Color> colors_;
  int burst_ = 0;
  float rate_ = 0;
  float duration_ = 1;
  bool loop_ = false;
  bool playOnEnable_ = true;

  // Ranges, "least most".
  Vec2 life_{1, 1};
  Vec2 speed_{200, 200};
  Vec2 particleSize_{24, 24};
  Vec2 spin_;

  float direction_ = 90;
  float spread_ = 360;
  float gravity_ = 0;
  float endScale_ = 1;
  float fadeIn_ = 0;
  float fadeOut_ = 0.4F;

  /// Its own, so that what is shown never changes the numbers that the game draws.
  RandomSource chance_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  double roundStart_ = 0;
  int emittedInRound_ = 0;

  DL_COMPONENT(ParticleSystem, Graphic, sprite_, colors_, burst_, rate_, duration_, loop_,
               playOnEnable_, life_, speed_, particleSize_, spin_, direction_, spread_, gravity_,
               endScale_, fadeIn_, fadeOut_)
};

}  // namespace dl
