// The kinds of permanent material the material page keeps.

export enum UploadType {
  Image = 'image',
  Voice = 'voice',
  Video = 'video',
}
