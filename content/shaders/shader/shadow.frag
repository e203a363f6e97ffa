// The picture's outline as a shadow.
const float kDarkness = 0.45;

void main() {
    fragColor = vec4(0.0, 0.0, 0.0, texture(u_texture, v_texCoord).a * v_color.a * kDarkness);
}
