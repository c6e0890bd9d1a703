#include "engine/motion/particle_system.h"

#include <algorithm>

#include "engine/frame.h"
#include "engine/graphics/draw_list.h"
#include "engine/scene_object.h"

namespace dl {
namespace {

/// Systems side by side look different, yet every run looks the same.
std::uint64_t NextSeed() {
  static RandomSource seeds(0);
  return seeds.Next();
}

/// Rises from 0 to 1 while `share` goes from 0 to `width`.
float Ramp(float share, float width) {
  return share < width ? share / width : 1;
}

}  // namespace

ParticleSystem::ParticleSystem() : chance_(NextSeed()) {}

void ParticleSystem::Play() {
  if (!IsActiveAndEnabled()) return;
  if (duration_ <= 0) throw Exception(Object().Path() + " needs a duration above 0");
  // A second start in one frame, as when it is shown and then played, is the same start.
  if (IsPlaying() && roundStart_ == Frame::Time()) return;

  const float bursts = loop_ ? life_.y / duration_ + 1 : 1;
  particles_.reserve(
      static_cast<std::size_t>(static_cast<float>(burst_) * bursts + rate_ * life_.y) + 2);
  emitting_ = true;
  roundStart_ = Frame::Time();
  emittedInRound_ = 0;
  EmitDue();
  Scene::Invalidate();
}

void ParticleSystem::Paint(Painter& painter) const {
  if (!sprite_) return;
  // All are drawn at one size and then scaled, so that the sprite is rasterised once.
  const Vec2 natural = sprite_.Size();
  const Rect area = Rect::Around({}, natural * (particleSize_.y / natural.x));
  Painter own = painter;
  for (const Particle& particle : particles_) {
    const auto age = static_cast<float>(std::max(Frame::Time() - particle.birth, 0.0));
    const float share = age / particle.life;
    const float scale = particle.size / particleSize_.y * Lerp(1.0F, endScale_, share);
    const Vec2 fall{0, gravity_ * age * age / 2};
    own.toScreen = painter.toScreen * Transform{particle.origin + particle.velocity * age - fall,
                                                {scale, scale},
                                                particle.rotation + particle.spin * age};
    own.alpha = painter.alpha * Ramp(share, fadeIn_) * Ramp(1 - share, fadeOut_);
    own.Draw(SpriteFill{sprite_}, area, particle.color * GetColor());
  }
}

void ParticleSystem::OnEnable() {
  if (playOnEnable_) Play();
}

void ParticleSystem::Update() {
  const bool hadParticles = !particles_.empty();
  std::erase_if(particles_, [](const Particle& particle) {
    return Frame::HasReached(particle.birth + particle.life);
  });
  EmitDue();
  if (hadParticles || !particles_.empty()) Scene::Invalidate();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
}

void ParticleSystem::EmitDue() {
  while (emitting_) {
    // The burst is born at the start of a round, and the others one by one after it.
    const int afterBurst = emittedInRound_ - burst_;
    const double offset = afterBurst < 0 ? 0 : rate_ > 0 ? afterBurst / double{rate_} : duration_;
    if (offset < duration_) {
      if (!Frame::HasReached(roundStart_ + offset)) return;
      Emit(roundStart_ + offset);
      ++emittedInRound_;
    } else if (loop_) {
      if (!Frame::HasReached(roundStart_ + duration_)) return;
      roundStart_ += duration_;
      emittedInRound_ = 0;
    } else {
      emitting_ = false;
    }
  }
}

void ParticleSystem::Emit(double birth) {
  const Rect area = Object().LocalRect();
  const Transform heading{.rotation = direction_ + spread_ * Between({-0.5F, 0.5F})};
  const Particle particle{
      .birth = birth,
      .life = Between(life_),
      .origin = area.min + area.size * Vec2{Between({0, 1}), Between({0, 1})},
      .velocity = heading.Apply({Between(speed_), 0}),
      .size = Between(particleSize_),
      .rotation = spin_ == Vec2{} ? 0 : Between({0, 360}),
      .spin = Between(spin_),
      .color = colors_.empty() ? kWhite : colors_[chance_.Next() % colors_.size()],
  };
  if (!Frame::HasReached(birth + particle.life)) particles_.push_back(particle);
}

}  // namespace dl
