// The console's own components that server-defined forms may name.
import type { Component } from 'vue'

import { DictSelect } from '@/components/DictSelect'
import { Editor } from '@/components/Editor'
import { UploadFile, UploadImg, UploadImgs } from '@/components/UploadFile'

import { ApiSelect, DeptSelect, UserSelect } from './apiSelectFactory'

export const consoleFormComponents: ReadonlyArray<readonly [string, Component]> = [
  ['DictSelect', DictSelect],
  ['UserSelect', UserSelect],
  ['DeptSelect', DeptSelect],
  ['ApiSelect', ApiSelect],
  ['Editor', Editor],
  ['UploadImg', UploadImg],
  ['UploadImgs', UploadImgs],
  ['UploadFile', UploadFile],
]
