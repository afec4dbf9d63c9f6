/*
 * Checks that the model reader turns XML into closed meshes of the right volume, reports mistakes
 * with file, line and reason, and accepts the models in the asset folder. Written snippets go
 * through `Read`, which wraps them in a model. `Volume` reduces a mesh to one signed number, so a
 * gap or a turned face shows as a wrong value.
 */
#include <filesystem>

#include "engine/render/ModelData.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

using ModelFiles = EngineTest;

auto Read(const std::string& content) {
  return ModelData::Read(*Element::Parse("<Model>\n" + content + "</Model>", "toy.xml"));
}

/// Positive when the triangles face outwards, and right only when they leave no gap.
float Volume(const Mesh& mesh, const std::vector<std::uint32_t>& indices) {
  // Adds up the signed tetrahedra between the origin and each triangle. The shift by (1, 2, 3)
  // cancels out for a closed mesh; without it, a missing face in a plane through the origin would
  // not change the sum.
  float volume = 0;
  for (std::size_t at = 0; at < indices.size(); at += 3) {
    const auto corner = [&](int offset) { return mesh.vertices[indices[at + offset]].position + Vec3(1, 2, 3); };
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(ModelFiles, PrimitivesAreClosedAndFaceOutwards) {
  // With four sides the lathe is a square block of side 2 under one of side 1, so 4 + 1 = 5. A
  // unit box bevelled by half is an octahedron of 1/6. The L has an area of 3, and a depth of 2
  // makes it 6.
  const std::pair<std::string, float> cases[] = {
      {R"(<Box size="1 2 3"/>)", 6},
      {R"(<Box taper="0 1" shift="1 0" mirror="x"/>)", 1},
      {R"(<Box bevel="0.5"/>)", 1.0F / 6},
      {R"(<Wedge size="2"/>)", 4},
      {R"(<Sphere size="2" sides="64" rings="64" cut="0.5"/>)", kPi * 2 / 3},
      {R"(<Cylinder from="0 0 0" to="3 4 0" sides="4"/>)", 5},
      {R"(<Cone size="3 1 1" axis="x" sides="4" flat="true"/>)", 1},
      {R"(<Lathe points="1 0 | 1 1 | 0.5 1 | 0.5 2" sides="4"/>)", 5},
      {R"(<Torus size="2" thickness="0.4" sides="64" rings="64"/>)", 2 * kPi * kPi * 0.04F},
      {R"(<Extrude points="0 0 | 0 2 | 1 2 | 1 1 | 2 1 | 2 0" depth="2"/>)", 6},
      {R"(<Define name="Row" n="1"><Box repeat="$n" step="2 0 0"/></Define><Row n="3" scale="2"/><Row if=""/>)", 24},
  };
  for (const auto& [content, volume] : cases) {
    const Mesh mesh = Read(content)->mesh;
    EXPECT_NEAR(Volume(mesh, mesh.indices), volume, volume * 0.02F) << content;
    // The outline's triangles are wound the other way, so the same shape gives a negative volume.
    EXPECT_NEAR(Volume(mesh, mesh.outlineIndices), -volume, volume * 0.02F) << content;
  }
}

TEST_F(ModelFiles, MistakesGiveFileLineAndReason) {
  const std::pair<std::string, std::string> cases[] = {
      {"<Cube/>", "no primitive <Cube>"},
      {R"(<Box colour="#fff"/>)", "no attribute colour"},
      {R"(<Box size="big"/>)", "bad size"},
      {R"(<Box color="$puce"/>)", "$puce has no value"},
      {R"(<Sphere sides="2"/>)", "sides must be from 3"},
      {R"(<Extrude points="0 0 | 1 1"/>)", "at least 3 points"},
      {R"(<Use src="Models/Kit/Nothing"/>)", "no file"},
      {R"(<Define name="Loop"><Loop/></Define><Loop/>)", "uses itself"},
      {R"(<Clip name="a" next="b"/>)", "no clip b"},
      {R"(<Clip name="a" length="0" loop="true"/>)", "length must be"},
      {R"(<Clip name="a"><Event time="2" name="late"/></Clip>)", "time must be"},
      {R"(<Clip name="a"><Track part="tail"/></Clip>)", "no part tail"},
      {R"(<Clip name="a"><Track part="root" pos="1: 0 | 0: 1"/></Clip>)", "must rise"},
  };
  for (const auto& [content, reason] : cases) {
    EXPECT_THAT([&] { Read(content); }, testing::ThrowsMessage<Error>(testing::AllOf(testing::HasSubstr("toy.xml:2: "),
                                                                                     testing::HasSubstr(reason))));
  }
}

TEST_F(ModelFiles, EveryShippedModelLoadsAndUnitsStayWithinTheirTriangles) {
  const std::filesystem::path assets = FindAssetFolder();
  for (const auto& file : std::filesystem::recursive_directory_iterator(assets / "Models")) {
    const std::string path = file.path().lexically_relative(assets).replace_extension().string();
    // Folders are ruled out first, so that `Element::Load` is called for files alone; files with
    // another root tag are passed over.
    if (file.is_directory() || Element::Load(path)->tag != "Model") continue;
    const auto model = ModelData::Load(path);
    // Having a clip named attack is what makes a model a unit here; the others have no limit.
    if (model->FindClip("attack") != nullptr) EXPECT_LE(model->mesh.TriangleCount(), 400) << path;
  }
}

}  // namespace
