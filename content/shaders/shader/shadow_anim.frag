// The picture's outline as a shadow whose opacity is u_alpha_shadow.
uniform float u_alpha_shadow;

void main() {
    fragColor = vec4(0.0, 0.0, 0.0, texture(u_texture, v_texCoord).a * v_color.a * u_alpha_shadow);
}
