const vec3 kBrightness = vec3(0.299, 0.587, 0.114);
const vec3 kSepia = vec3(1.2, 1.0, 0.8);

void main() {
    vec4 color = texture(u_texture, v_texCoord) * v_color;
    fragColor = vec4(dot(color.rgb, kBrightness) * kSepia, color.a);
}
