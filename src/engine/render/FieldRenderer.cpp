#include "engine/render/FieldRenderer.h"

namespace engine {

struct FieldRenderer::Passes {};

FieldRenderer::FieldRenderer(Atlas&) {}
FieldRenderer::~FieldRenderer() = default;

bool FieldRenderer::Draw(Vec2) { return false; }

}  // namespace engine
