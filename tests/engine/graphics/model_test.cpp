/*
 * Builds models from markup and checks the meshes that come out: what is merged into them, the
 * bounds they span and the way their triangles face. Spawn returns an object whose mesh can be
 * read at once, with no frame stepped in between. The last test turns to materials and checks how
 * a renderer layers a shared material, its own one and its property overrides.
 */
#include "engine/graphics/model.h"

#include "support/engine_test.h"

namespace {

using ModelTest = EngineTest;

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); }

TEST_F(ModelTest, PrimitivesBecomeOneSharedMeshWhileSocketsAndPartsStay) {
  const auto table = Spawn(R"(
    <Model position="10 0 0">
      <BlobShadow size="9"/>
      <Node position="0 1 0" rotation="0 90 0"><Box size="4 0.2 2"><Node name="Socket" position="1 0 0"/></Box></Node>
      <Node><Lathe profile="0.2 0 0.1 1"/></Node>
      <Model name="Lid"><Sphere size="7"/></Model>
    </Model>)");
  const auto model = table->GetComponent<Model>();

  EXPECT_EQ(model->mesh->Shapes().size(), 2);
  // The quarter turn lays the box's 4 along z and its 2 along x, giving x 10 ± 1 and z ± 2. Its
  // top is 1 + 0.1, and the lathe's foot brings the bottom to 0. The shadow of 9 and the lid of 7
  // would reach further if they counted.
  ExpectNear(model->WorldBounds().min, {9, 0, -2});
  ExpectNear(model->WorldBounds().max, {11, 1.1f, 2});
  EXPECT_EQ(table->ChildCount(), 2);
  EXPECT_EQ(table->GetComponentsInChildren<Renderer>().size(), 2);
  // The turn takes the socket's offset (1, 0, 0) to (0, 0, -1), which is then added to (10, 1, 0).
  ExpectNear(table->FindDescendant("Socket")->Position(), {10, 1, -1});
  EXPECT_EQ(Clone(model)->mesh, model->mesh);
}

TEST_F(ModelTest, MergingTakesInTheModelsBelowExceptHiddenOnes) {
  const auto room = Spawn(R"(
    <Model merge="true">
      <Model position="3 0 0"><Box/><Model><Box position="0 2 0"/></Model></Model>
      <Model name="Hidden" active="false"><Box size="50"/></Model>
    </Model>)");

  // The inner box adds up both offsets: 3 + 0.5 across and 2 + 0.5 up. The hidden box would reach
  // 25.
  ExpectNear(room->GetComponent<Model>()->LocalBounds().max, {3.5f, 2.5f, 0.5f});
  ASSERT_EQ(room->ChildCount(), 1);
  EXPECT_EQ(room->Child(0)->name, "Hidden");
}

TEST_F(ModelTest, EverySolidFacesOutwardsAndFillsItsBounds) {
  // The scale of -1 mirrors a box, which reverses its triangles' winding unless the mesh turns it
  // back.
  for (const std::string attributes :
       {R"(Box size="2 0.4 1" round="0.1" corner="0.3")", R"(Box size="1 1 2" wall="0.1")", R"(Box round="0")",
        R"(Box scale="-1 1 1")", R"(Cylinder size="1 2 3" taper="0.5")", R"(Cylinder wall="0.2" round="0.3")",
        R"(Sphere size="1 2 3")", R"(Dome size="2 0.5")", R"(Capsule size="0.5 2")", R"(Cone size="1 2")",
        R"(Torus size="2 0.4")", R"(Lathe profile="0.5 1 1 2 0.2 3")"}) {
    SCOPED_TRACE(attributes);
    const Ref<Mesh> mesh = Spawn("<Model><" + attributes + "/></Model>")->GetComponent<Model>()->mesh;
    Triangles triangles;
    Tessellate(mesh->Shapes().at(0), 256, triangles);

    // Starting from a real vertex keeps the origin out of the bounds, which matters for the last
    // lathe, whose profile starts at height 1.
    Bounds reached{triangles.vertices.at(0).position, triangles.vertices.at(0).position};
    for (const MeshVertex& vertex : triangles.vertices) reached.Encapsulate(vertex.position);
    EXPECT_LT(glm::distance(reached.min, mesh->LocalBounds().min), 0.05f);
    EXPECT_LT(glm::distance(reached.max, mesh->LocalBounds().max), 0.05f);

    float volume = 0;
    int facingWrongly = 0;
    for (size_t i = 0; i < triangles.indices.size(); i += 3) {
      const auto corner = [&](int n) { return triangles.vertices[triangles.indices[i + n]]; };
      const Vec3 face = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
      // Negating "greater than" also counts triangles without area and NaN normals, which "less
      // than" would let through.
      facingWrongly += !(glm::dot(face, corner(0).normal + corner(1).normal + corner(2).normal) > 0);
      // Each triangle and the origin span a tetrahedron of signed volume; over a closed surface
      // wound outwards the sum is positive.
      volume += glm::dot(face, corner(0).position) / 6;
    }
    EXPECT_EQ(facingWrongly, 0);
    EXPECT_GT(volume, 0);
  }
}

TEST_F(ModelTest, AnOwnMaterialLeavesTheSharedOneAloneAndOverridesWin) {
  const auto renderer = Spawn("<Box/>")->GetComponent<Renderer>();
  const auto shared = New<Material>();
  shared->SetFloat(MaterialProperty::kFrozen, 0.5f);
  renderer->SetMaterial(shared);

  renderer->OwnMaterial()->SetFloat(MaterialProperty::kGrayscale, 1);
  EXPECT_EQ(renderer->OwnMaterial()->GetFloat(MaterialProperty::kGrayscale), 1);
  EXPECT_EQ(shared->GetFloat(MaterialProperty::kGrayscale), 0);
  EXPECT_EQ(renderer->Look().frost, 0.5f);
  // An override of 0 must still win over the material's 0.5, so being set counts, not being
  // nonzero.
  renderer->properties.SetFloat(MaterialProperty::kFrozen, 0);
  EXPECT_EQ(renderer->Look().frost, 0);
}

}  // namespace
